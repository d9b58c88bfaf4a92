#include "core/myapp.h"
#include "pricing/sales.h"
#include "pricing/stock.h"

namespace vendora {

CartResult reportUnsaved(MyApp& myapp, CartResult result)
{
    if (result == CartResult::NotSaved) {
        myapp.ui.alert({.title = myapp.settings.nomEmpresa,
                        .message = u"No se ha podido guardar el cambio en la cesta."_s});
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

bool confirmStockAllows(MyApp& myapp, const QString& article, double quantity)
{
    const bool allowed = stockAllows(myapp, stockOf(myapp, article), quantity);
    if (!allowed) {
        myapp.ui.alert({.title = u"Añadir"_s, .message = u"Producto no disponible"_s});
    }
    return allowed;
}

} // namespace vendora
