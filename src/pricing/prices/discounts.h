#pragma once

#include <QString>

namespace vendora {

struct MyApp;

struct peticioDto {
    QString tarifa; ///< the tariff that gave the price
    QString article;
    QString client;
    QString familia;
    QString subfamilia;
    QString grupart; ///< the article's discount group
    double cantidad = 0;
};

struct resultatDto {
    double dto = 0;
    double dto2 = 0;
    double importe = 0;

    bool operator==(const resultatDto&) const = default;
};

/// The line discount: that of the first of the ranked sources that has one above 0.
resultatDto PortaDto(MyApp& myapp, const peticioDto& request);

} // namespace vendora
