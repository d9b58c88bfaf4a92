#pragma once

#include "core/records/cart_records.h"
#include "core/records/catalogue_records.h"
#include "pricing/cart.h"

namespace vendora {

struct Stock {
    double existencias = 0;
    bool madeToOrder = false; ///< it is sold whatever its stock
};

/// From the cached article.
Stock stockOf(const MyApp& myapp, const articleCataleg& article);

/// From the table; none for an unknown article.
Stock stockOf(MyApp& myapp, const QString& article);

/// Whether a catalogue row offers the article at all.
bool isSellable(const MyApp& myapp, const Stock& stock);

/// Whether `bloquearVentaSinStock` lets this quantity be sold.
bool stockAllows(const MyApp& myapp, const Stock& stock, double quantity);

/// The same by the stock in the table; when it does not, the user is told so.
bool confirmStockAllows(MyApp& myapp, const QString& article, double quantity);

/// Whether the on-line check, while it is up to date, has left the line above its article's stock.
bool isShort(MyApp& myapp, const liniaCarrito& line);

/// Whether `stockAllows` refuses some line of the cart.
bool hasLinesWithoutStock(MyApp& myapp);

/// Removes all lines of each article whose lines together exceed its stock, made to order or not,
/// and restores the cart from the device.
CartResult purgeLinesWithoutStock(MyApp& myapp);

/// Sets the article's stock in the table and in the cache; false, and neither, when it fails.
bool storeStock(MyApp& myapp, const QString& article, double existencias);

} // namespace vendora
