#pragma once

#include "core/screens/parameters.h"
#include "pricing/cart_figures.h"

#include <QUrl>

#include <vector>

// The open order, or a past document, as the cart screen shows it.
namespace vendora {

struct OrderRow {
    qint64 idlinea = 0;
    QUrl picture;
    QString description;
    QString reference; ///< with the variants
    QString unit;
    QString unitPrice;
    QString discount; ///< "" without one
    QString amount;
    QString quantity;
    bool gift = false;
    bool shortOfStock = false;
    bool editable = false;

    bool operator==(const OrderRow&) const = default;
};

std::vector<OrderRow> cartRows(MyApp& myapp);

std::vector<OrderRow> documentRows(MyApp& myapp, const DocumentKey& document);

/// All zero for a document that is not on the device.
TotalsPanel documentTotals(MyApp& myapp, const DocumentKey& document);

} // namespace vendora
