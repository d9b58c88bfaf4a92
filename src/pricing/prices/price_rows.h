#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace vendora {

struct MyApp;

/// A row of `tarixprodu`. Where a code is optional, a null matches less than an empty text does.
struct TariffRow {
    std::optional<QString> tarifa;
    std::optional<QString> unidadmedida;
    double preu = 0;
    double dto = 0;
    int endOrder = 0;     ///< sorts by end date: a null one first, an empty one last
    int padding = 0;      ///< the blanks after its article code
    bool current = false; ///< it has not ended
    bool includesVat = false;
    bool preufixe = false;

    /// A row without unit is in the unit "".
    bool isIn(const QString& unit) const
    {
        return unidadmedida ? *unidadmedida == unit : unit.isEmpty();
    }
};

/// A row of `unidadmedida_producto`.
struct UnitRow {
    QString unidadmedida;
    std::optional<QString> unidadmedidabase;
    double cantidad = 0; ///< base units in this unit
};

/// What the tables hold about the price of one article, in stored order.
struct PriceRows {
    std::vector<TariffRow> tariffs; ///< the rows of exactly its code
    std::vector<TariffRow> prices;  ///< the rows that can give its price
    std::vector<UnitRow> units;
    double basePrice = 0;
};

} // namespace vendora
