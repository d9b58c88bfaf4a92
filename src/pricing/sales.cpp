/*
 * Turns what is sold in the catalogue into changes of cart lines, and works out beforehand what
 * such a sale would give. Each entry point looks for a line to change and otherwise adds one;
 * variant grids go through `applyCells`, inside one `CartEdit` for all their cells. The previews
 * run the same kind of edit through `tryOnCart`, which works on a copy of the lines and never
 * commits, so previews and real sales share their line operations.
 */
#include "pricing/sales.h"

#include "core/helpers/lookups.h"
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

// A cell with quantity 0 counts as unfilled, so a grid leaves an existing line of that pair alone
// and does not remove it. Both variant codes are required.
bool isFilled(const VariantCell& cell)
{
    return cell.cantidad.value_or(0) != 0 && !cell.v1.CODIGO.isEmpty() && !cell.v2.CODIGO.isEmpty();
}

/// A pair's line is in the unit in which the article is sold, as every price shown for it was.
liniaNova variantLine(const ArticleTerms& article, const VariantCell& cell)
{
    return {.num_producto = article.codic_article,
            .Cantidad = cell.cantidad.value_or(0),
            .unidadmedida = article.saleUnit(),
            .variante1 = cell.v1.CODIGO,
            .variante2 = cell.v2.CODIGO,
            .dvariante1 = cell.v1.DESCRIPCION,
            .dvariante2 = cell.v2.DESCRIPCION};
}

using MayAdd = std::function<bool(const resultatVenta&)>;

/// Gives each filled cell its line; false when `mayAdd` refuses one, and the cells after it are
/// left as they were.
bool applyCells(CartEdit& edit, const QString& article, const std::vector<VariantCell>& cells,
                const MayAdd& mayAdd)
{
    MyApp& myapp = edit.myapp();
    // Read once for all the cells. An unknown article ends here, before any line is touched.
    const auto terms = readArticleTerms(myapp, article);
    if (!terms) {
        return false;
    }
    for (const VariantCell& cell : cells) {
        if (!isFilled(cell)) {
            continue;
        }
        const liniaNova request = variantLine(*terms, cell);
        if (const auto* existing =
                variantLineOf(myapp, article, request.variante1, request.variante2)) {
            // The lookup is used just to identify the line; the one to modify is fetched through
            // the edit. Only its quantity is replaced, while the unit in the request serves new
            // lines.
            liniaCarrito& line = *edit.line(existing->idlinea);
            line.Cantidad = request.Cantidad;
            RecalculaLinea(edit, line, Repricing::Never);
        } else if (!mayAdd({.article = article,
                            .cantidad = request.Cantidad,
                            .teGrid = true,
                            .variants = {cell}}) ||
                   !appendLine(edit, request)) {
            return false;
        }
    }
    return true;
}

CartResult applyGrid(MyApp& myapp, const resultatVenta& sale, const MayAdd& mayAdd)
{
    CartEdit edit(myapp);
    const bool complete = applyCells(edit, sale.article, sale.variants, mayAdd);
    // Committed even when a cell was refused, so that the cells before it are kept. If the second
    // of three cells is vetoed, the first is saved and the result is `Refused`; a commit that does
    // not end in `Done` reports its own result instead.
    const CartResult result = edit.commit();
    return !complete && result == CartResult::Done ? CartResult::Refused : result;
}

bool mayAlwaysAdd(const resultatVenta& /*sale*/)
{
    return true;
}

/// Runs `step` on a copy of the cart and undoes it, whatever it changed. A preview is a reading:
/// the cart's own lines stay where they are, and as they are, for whoever holds one meanwhile.
template <typename Step>
auto tryOnCart(MyApp& myapp, Step step)
{
    // Moving a vector hands over its buffer, so pointers into the original lines stay valid while
    // they are parked here. The step may then grow or reorder the copy freely.
    std::vector<liniaCarrito> lines = std::move(myapp.dbLineas);
    myapp.dbLineas = lines;
    const bool stockRevisado = myapp.stockRevisado;
    // The edit must end inside this lambda: its undo has to run on the copy, before the flag and
    // the original lines are put back. What `step` returns must be a value, since a pointer to a
    // tried line would dangle.
    auto found = [&] {
        CartEdit edit(myapp); // never committed, so it puts the cart back as it ends
        return step(edit);
    }();
    myapp.stockRevisado = stockRevisado;
    myapp.dbLineas = std::move(lines);
    return found;
}

// The last matching row counts, and without a CODIGO_LINEA every row matches. No match leaves 0,
// which `AfegeixPromocio` refuses.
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
    // With no line to change, a quantity of 0 has nothing to remove and is refused before the hook
    // is asked.
    if (sale.cantidad == 0 || (origin == SaleOrigin::ListRow && !myapp.hooks.PreSaveProd(sale))) {
        return CartResult::Refused;
    }
    return addSale(myapp, sale);
}

CartResult applySheetSale(MyApp& myapp, const resultatVenta& sale, std::optional<qint64> idlinea)
{
    if (sale.teGrid) {
        return applyGrid(myapp, sale, mayAlwaysAdd);
    }
    const liniaCarrito* existing = idlinea ? findLine(myapp, *idlinea) : nullptr;
    // The line may have gone since the sheet was opened, or be a gift or another article's; the
    // sale then becomes a new line.
    if (existing == nullptr || existing->es_promocion || existing->num_producto != sale.article) {
        return addSale(myapp, sale);
    }
    // One edit covers both the dropped remark and the new quantity, so they are committed
    // together.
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
    // The order matters: `confirmCustomerData` is reached only for a logged-in user and a
    // promotion that has a buy quantity.
    if (!myapp.isLoggedIn() || step <= 0 || !confirmCustomerData(myapp)) {
        return CartResult::Refused;
    }
    if (const liniaCarrito* line = firstLineOf(myapp, article)) {
        // With a step of 3, a line of 7 holds 2 whole steps and goes to 9, and a line of 6 also
        // goes to 9. A negative quantity counts as no steps, so it goes to 3.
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

std::optional<liniaCarrito> previewLine(MyApp& myapp, const QString& article, double quantity,
                                        const QString& unit, std::optional<qint64> idlinea)
{
    return tryOnCart(myapp, [&](CartEdit& edit) -> std::optional<liniaCarrito> {
        liniaCarrito* changed = idlinea ? edit.line(*idlinea) : nullptr;
        // The id by which the result is found again below: the next number for an appended line,
        // so it is read before `appendLine` runs, or the line's own id when one is changed.
        qint64 id = myapp.linDoc + 1;
        if (changed != nullptr && !changed->es_promocion && changed->num_producto == article) {
            id = changed->idlinea;
            applyChange(edit, *changed, {.Cantidad = quantity, .unidadmedida = unit});
        } else if (!appendLine(
                       edit,
                       {.num_producto = article, .Cantidad = quantity, .unidadmedida = unit})) {
            return std::nullopt;
        }
        // A gift line may have moved it.
        const liniaCarrito* line = findLine(myapp, id);
        // Copied out, because the line itself vanishes when the trial is undone.
        return line ? std::optional(*line) : std::nullopt;
    });
}

double previewGridAmount(MyApp& myapp, const QString& article,
                         const std::vector<VariantCell>& cells)
{
    return tryOnCart(myapp, [&](CartEdit& edit) {
        double amount = 0;
        // If a cell cannot be applied the amount stays 0; no partial sum is shown. The lines are
        // summed only once all the cells are in place.
        if (applyCells(edit, article, cells, mayAlwaysAdd)) {
            for (const VariantCell& cell : cells) {
                const liniaCarrito* line =
                    isFilled(cell) ? variantLineOf(myapp, article, cell.v1.CODIGO, cell.v2.CODIGO)
                                   : nullptr;
                amount += line ? shownAmount(myapp, *line) : 0;
            }
        }
        return amount;
    });
}

} // namespace vendora
