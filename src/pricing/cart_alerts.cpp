/*
 * Tells the user how a cart change ended, or that an article is not available. reportPromotion
 * goes through reportUnsaved first, so a failure shows its own message and only Done shows the
 * success text. A Refused result raises no alert here.
 */
#include "core/myapp.h"
#include "pricing/paid_mark.h"
#include "pricing/sales.h"
#include "pricing/stock.h"

namespace vendora {
namespace {

QString heldOrderText(const MyApp& myapp)
{
    // Any hold but the two named, OrderHold::None included, gets the text of a paid order, so this
    // is to be asked only after a Final result.
    switch (orderHold(myapp)) {
    case OrderHold::Paying:
        return u"Este pedido se está pagando y no se puede modificar."_s;
    case OrderHold::AwaitingConfirmation:
        return u"Este pedido espera la confirmación de su envío y no se puede modificar."_s;
    default:
        return u"Este pedido ya está pagado y no se puede modificar."_s;
    }
}

} // namespace

CartResult reportUnsaved(MyApp& myapp, CartResult result)
{
    if (result == CartResult::NotSaved) {
        myapp.ui.alert({.title = myapp.settings.nomEmpresa,
                        .message = u"No se ha podido guardar el cambio en la cesta."_s});
    } else if (result == CartResult::Final) {
        myapp.ui.alert({.title = u"Mi pedido"_s, .message = heldOrderText(myapp)});
    }
    return result;
}

void reportPromotion(MyApp& myapp, CartResult result)
{
    if (reportUnsaved(myapp, result) == CartResult::Done) {
        myapp.ui.alert(
            {.title = u"Promoción añadida"_s, .message = u"Promoción añadida al carrito"_s});
    }
}

// Only asks and alerts; the caller has to give up the addition itself on false.
bool confirmStockAllows(MyApp& myapp, const QString& article, double quantity)
{
    const bool allowed = stockAllows(myapp, stockOf(myapp, article), quantity);
    if (!allowed) {
        myapp.ui.alert({.title = u"Añadir"_s, .message = u"Producto no disponible"_s});
    }
    return allowed;
}

} // namespace vendora
