#pragma once

#include "core/records/cart_records.h"

namespace vendora {

struct MyApp;

// The back office receives these very digits: the order of the operations is part of the format.

/// The number in a price or a header amount; 0 for "".
double amountOf(const QString& text);

/// Computes the line's amounts from its quantity, discounts and tax rates, the unit price, which is
/// stored rounded, and the order's prompt-payment and commercial percentages. The on-line stock
/// check is then out of date.
void computeLine(MyApp& myapp, liniaCarrito& line, double price);

/// Writes the header's amounts, and gives the unrounded sum of the lines' `Importe`.
double computeTotals(MyApp& myapp);

} // namespace vendora
