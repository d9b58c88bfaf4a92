#include "pricing/sales.h"

#include "core/myapp.h"
#include "pricing/cart_figures.h"
#include "pricing/engine/lines.h"
#include "pricing/prices/article_terms.h"
#include "pricing/promotions.h"
#include "pricing/quantity.h"

namespace vendora {

namespace {

CartResult addSale(MyApp& myapp, const resultatVenta& sale)
{
    return InsertemLinia(myapp, {.num_producto = sale.article,
                                 .Cantidad = sale.cantidad,
                                 .unidadmedida = sale.unidadmedida});
}

LineChange changeFor(const resultatVenta& sale)
{
    return {.Cantidad = sale.cantidad, .unidadmedida = sale.unidadmedida};
}

bool isFilled(const VariantCell& cell)
{
    return cell.cantidad.value_or(0) != 0 && !cell.v1.CODIGO.isEmpty() && !cell.v2.CODIGO.isEmpty();
}

liniaNova variantLine(const QString& article, const VariantCell& cell)
{
    return {.num_producto = article,
            .Cantidad = cell.cantidad.value_or(0),
            .variante1 = cell.v1.CODIGO,
            .variante2 = cell.v2.CODIGO,
            .dvariante1 = cell.v1.DESCRIPCION,
            .dvariante2 = cell.v2.DESCRIPCION};
}

CartResult applyGrid(MyApp& myapp, const resultatVenta& sale,
                     const std::function<bool(const resultatVenta&)>& mayAdd)
{
    CartEdit edit(myapp);
    bool refused = false;
    for (const VariantCell& cell : sale.variants) {
        if (!isFilled(cell)) {
            continue;
        }
        const liniaNova request = variantLine(sale.article, cell);
        if (const auto* existing =
                variantLineOf(myapp, sale.article, request.variante1, request.variante2)) {
            liniaCarrito& line = *edit.line(existing->idlinea);
            line.Cantidad = request.Cantidad;
            RecalculaLinea(edit, line, Repricing::Never);
        } else if (!mayAdd({.article = sale.article,
                            .cantidad = request.Cantidad,
                            .teGrid = true,
                            .variants = {cell}}) ||
                   !appendLine(edit, request)) {
            refused = true;
            break;
        }
    }
    const CartResult result = edit.commit();
    return refused && result == CartResult::Done ? CartResult::Refused : result;
}

double buyQuantity(MyApp& myapp, const QString& article, const std::optional<QString>& CODIGO_LINEA)
{
    double quantity = 0;
    for (const BuyLine& line : buyLines(myapp, article)) {
        if (!CODIGO_LINEA || line.CODIGO_LINEA == CODIGO_LINEA) {
            quantity = line.CANTIDAD;
        }
    }
    return quantity;
}

} // namespace

CartResult AfegeixProducte(MyApp& myapp, const resultatVenta& sale, SaleOrigin origin)
{
    if (sale.teGrid) {
        return applyGrid(myapp, sale, myapp.hooks.PreSaveProd);
    }
    const liniaCarrito* line = origin == SaleOrigin::Replenishment
                                   ? firstLineOf(myapp, sale.article)
                                   : lastLineOf(myapp, sale.article);
    if (line != nullptr) {
        return sale.cantidad == 0 ? removeLine(myapp, line->idlinea)
                                  : changeLine(myapp, line->idlinea, changeFor(sale));
    }
    if (sale.cantidad == 0 || (origin == SaleOrigin::ListRow && !myapp.hooks.PreSaveProd(sale))) {
        return CartResult::Refused;
    }
    return addSale(myapp, sale);
}

CartResult applySheetSale(MyApp& myapp, const resultatVenta& sale, std::optional<qint64> idlinea)
{
    if (sale.teGrid) {
        return applyGrid(myapp, sale, [](const resultatVenta&) { return true; });
    }
    const liniaCarrito* existing = idlinea ? findLine(myapp, *idlinea) : nullptr;
    if (existing == nullptr || existing->es_promocion || existing->num_producto != sale.article) {
        return addSale(myapp, sale);
    }
    CartEdit edit(myapp);
    liniaCarrito& line = *edit.line(existing->idlinea);
    line.observacions.clear();
    applyChange(edit, line, changeFor(sale));
    return edit.commit();
}

CartResult AfegeixPromocio(MyApp& myapp, const QString& article,
                           const std::optional<QString>& CODIGO_LINEA)
{
    const double step = buyQuantity(myapp, article, CODIGO_LINEA);
    if (!myapp.isLoggedIn() || step <= 0) {
        return CartResult::Refused;
    }
    if (const liniaCarrito* line = firstLineOf(myapp, article)) {
        const double steps = std::max(0.0, wholeSteps(line->Cantidad, step)) + 1;
        return changeLine(myapp, line->idlinea, {.Cantidad = tidyQuantity(steps * step)});
    }
    const auto terms = readArticleTerms(myapp, article);
    if (!terms) {
        return CartResult::Refused;
    }
    return InsertemLinia(myapp, {.num_producto = article,
                                 .Cantidad = step,
                                 .unidadmedida = terms->unidadmedida.value_or(QString())});
}

} // namespace vendora
