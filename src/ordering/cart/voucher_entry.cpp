/*
 * Asks for a voucher's code and reports what came of it. The two halves are joined by the screen:
 * the overlay's text reaches CartScreen::popupTextSelect(), which hands it to redeemVoucher().
 */
#include "ordering/cart/voucher_entry.h"

#include "core/helpers/euros.h"
#include "core/myapp.h"
#include "core/screens/routes.h"
#include "platform/numbers.h"
#include "pricing/cart.h"
#include "pricing/vouchers.h"

namespace vendora {

void askForVoucher(MyApp& myapp)
{
    myapp.ui.showOverlay(
        routes::popupText, {Effect::ZoomFade, 250ms},
        {.label = u"Introduzca un código de descuento"_s, .labelbutton = u"APLICAR"_s});
}

void redeemVoucher(MyApp& myapp, const QString& typedCode)
{
    const auto tell = [&](const QString& message) {
        myapp.ui.alert(
            {.title = u"Aplicar descuento"_s, .message = message, .buttons = {u"ACEPTAR"_s}});
    };
    const VoucherResult result = applyVoucher(myapp, typedCode);
    // Each outcome has its own message, except the last two: they become a CartResult, so that
    // they are reported in the same way as any other refused change to the cart.
    switch (result.outcome) {
    case VoucherResult::Outcome::Applied:
        // Only `%1` is a place marker; the percent sign after it stays, so "10" becomes "10%".
        tell(u"Se ha aplicado un descuento del %1% a su pedido"_s.arg(
            plainPercent(result.percentage)));
        break;
    case VoucherResult::Outcome::NotFound:
        tell(u"Vale de descuento no encontrado"_s);
        break;
    case VoucherResult::Outcome::EmptyCart:
        tell(u"No hay productos seleccionados"_s);
        break;
    case VoucherResult::Outcome::AlreadyApplied:
        tell(u"Ya se ha aplicado un descuento"_s);
        break;
    case VoucherResult::Outcome::NotSaved:
        reportUnsaved(myapp, CartResult::NotSaved);
        break;
    case VoucherResult::Outcome::Final:
        reportUnsaved(myapp, CartResult::Final);
        break;
    }
}

} // namespace vendora
