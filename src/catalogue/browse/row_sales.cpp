/*
 * Works out stepper quantities and writes sales to the cart. The list layout does this in two
 * moves, a calculation that leaves the cart alone and a later addition, while replenishment does
 * both at one key press. Whatever AfegeixProducte() returns is handed to reportUnsaved().
 */
#include "catalogue/browse/row_sales.h"

#include "core/myapp.h"
#include "pricing/cart_figures.h"
#include "pricing/quantity.h"
#include "pricing/sales.h"
#include "pricing/stock.h"

namespace vendora {

double steppedQuantity(const articleCataleg& article, double quantity, StepDirection direction)
{
    const double step = quantityStep(article.cant_defecto);
    if (direction == StepDirection::Down) {
        return stepDown(quantity, step);
    }
    // When no further step up is possible, the quantity comes back unchanged and the key has no
    // effect.
    return canStepUp(quantity) ? stepUp(quantity, step) : quantity;
}

bool addFromList(MyApp& myapp, const articleCataleg& article, double quantity)
{
    if (!confirmStockAllows(myapp, article.codic_article, quantity)) {
        return false;
    }
    const resultatVenta sale{.article = article.codic_article,
                             .cantidad = quantity,
                             .unidadmedida = article.traits->unidadmedida};
    reportUnsaved(myapp, AfegeixProducte(myapp, sale, SaleOrigin::ListRow));
    return true;
}

void replenish(MyApp& myapp, const articleCataleg& article, StepDirection direction)
{
    const liniaCarrito* line = firstLineOf(myapp, article.codic_article);
    // An article not yet in the cart counts from 0 and takes its own unit below; an existing line
    // keeps the unit it was sold in.
    const double quantity = line ? line->Cantidad : 0;
    const double step = quantityStep(article.cant_defecto);
    const bool up = direction == StepDirection::Up;
    const resultatVenta sale{.article = article.codic_article,
                             .cantidad = up ? stepUp(quantity, step) : stepDown(quantity, step),
                             .unidadmedida =
                                 line ? line->unidadmedida : article.traits->unidadmedida.text()};

    // Only an increase has to pass the stock check and then the hook, in that order. A decrease
    // skips both, so a line can be lowered even when stock is short.
    if (up && !(confirmStockAllows(myapp, sale.article, sale.cantidad) &&
                myapp.hooks.PreSaveProd(sale))) {
        return;
    }
    reportUnsaved(myapp, AfegeixProducte(myapp, sale, SaleOrigin::Replenishment));
}

} // namespace vendora
