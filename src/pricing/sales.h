#pragma once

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

} // namespace vendora
