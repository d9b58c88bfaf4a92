#pragma once

#include "core/records/cart_records.h"
#include "core/records/requests.h"
#include "pricing/cart.h"

namespace vendora {

/// Where in the catalogue a sale was made.
enum class SaleOrigin {
    ListRow,       ///< changes the article's last line; asks `PreSaveProd` before adding one
    Overlay,       ///< changes the article's last line; the overlay has asked the hook
    Replenishment, ///< changes the article's first line; the row asks the hook when it steps up
};

/// Makes the cart hold the sale's quantity of its article; 0 removes the line. A variants grid
/// changes or adds one line per filled cell and asks `PreSaveProd` for each new one; a veto stops
/// it there with `Refused`, and the earlier cells stay.
CartResult AfegeixProducte(MyApp& myapp, const resultatVenta& sale, SaleOrigin origin);

/// The product sheet's add: it asks no hook, and changes the line that the sheet was opened for,
/// dropping its remark, or adds one when there is none.
CartResult applySheetSale(MyApp& myapp, const resultatVenta& sale, std::optional<qint64> idlinea);

/// Raises the article to the next multiple of a promotion's buy quantity: that of the buy line
/// `CODIGO_LINEA`, or of its only one. `Done` only when something was added; never for a guest.
CartResult AfegeixPromocio(MyApp& myapp, const QString& article,
                           const std::optional<QString>& CODIGO_LINEA = std::nullopt);

/// Tells the user how `AfegeixPromocio` ended; a refusal is silent.
void reportPromotion(MyApp& myapp, CartResult result);

// What a sale would make of the cart, found by the cart's own operations and then undone, so
// that every price and amount that a screen shows before an add is the one that the cart charges.
// Nothing changes, in memory or on the device.

/// The line that `quantity` of the article in `unit` would give: the line `idlinea`, when the
/// article is bought on it, changed; else a new line. Nothing for an article not in the catalogue.
std::optional<liniaCarrito> previewLine(MyApp& myapp, const QString& article, double quantity,
                                        const QString& unit,
                                        std::optional<qint64> idlinea = std::nullopt);

/// What the lines of a variants grid's filled cells would amount to, as the cart shows them.
double previewGridAmount(MyApp& myapp, const QString& article,
                         const std::vector<VariantCell>& cells);

} // namespace vendora
