#pragma once

#include "core/records/catalogue_records.h"

namespace vendora {

struct MyApp;

// The prices that screens show before an article is in the cart. All are the current customer's.

/// On a catalogue row: the stored net price, else that of the article's last tariff row.
double rowPrice(MyApp& myapp, const articleCataleg& article);

/// On the product sheet and in the opening overlay: the stored net price, else the unit's `PVP`.
double openingPrice(MyApp& myapp, const QString& article, const QString& unit);

/// The stored tariff price before discounts (`CampoLibre10`); 0 without one.
double grossPrice(MyApp& myapp, const QString& article);

/// In the overlay, after a step key: the unit price less the discount for that quantity.
double priceForQuantity(MyApp& myapp, const QString& article, const QString& unit, double quantity);

/// In the overlay, after a unit has been picked: the net price of one such unit.
double netUnitPrice(MyApp& myapp, const QString& article, const QString& unit);

/// The note "12 Unidad/CAJ, Unidad a: 0.85€" of an article sold in packs; "" for any other.
QString CalculaEquivalencia(MyApp& myapp, const QString& article);

} // namespace vendora
