#pragma once

#include "pricing/engine/cart_edit.h"

namespace vendora {

// The steps of which cart operations are made. Each leaves the totals settled.

/// Appends a priced line and its gift line; false for an article that is not in the catalogue, and
/// while the customer's data is awaited.
bool appendLine(CartEdit& edit, const liniaNova& request);

/// Recomputes a line, from today's price and discount or from its own.
void RecalculaLinea(CartEdit& edit, liniaCarrito& line, Repricing repricing);

/// Gives a line its new quantity and unit, and lets its gift line follow.
void applyChange(CartEdit& edit, liniaCarrito& line, const LineChange& change);

/// Adds a voucher's percentage to a line discount, which never exceeds 100 %.
double withVoucher(double dto, double voucherShare);

} // namespace vendora
