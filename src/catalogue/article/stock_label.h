#pragma once

#include "pricing/stock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vendora {

/// What a `StockTag` takes its colour from.
namespace Availability {
Q_NAMESPACE
QML_ELEMENT

enum Tone { InStock, OutOfStock, MadeToOrder };
Q_ENUM_NS(Tone)
} // namespace Availability

struct StockLabel {
    QString text; ///< "" for no label
    Availability::Tone tone = Availability::InStock;

    bool operator==(const StockLabel&) const = default;
};

/// "BAJO ENCARGO", "EN STOCK" or "NO DISPONIBLE"; no label for a guest, nor without `TipoStock`.
StockLabel stockLabel(const MyApp& myapp, const Stock& stock);

} // namespace vendora
