#pragma once

#include "core/records/cart_records.h"

namespace vendora {

struct MyApp;

/// Inserts, changes or removes the article's one gift line to suit the quantity of `bought`, a line
/// of the cart. It changes memory alone, and no reference into `dbLineas` survives it.
void RecalculaLineaPromocion(MyApp& myapp, const liniaCarrito& bought);

/// Removes the article's gift line from memory, when it has one.
void removeGiftLine(MyApp& myapp, const QString& article);

} // namespace vendora
