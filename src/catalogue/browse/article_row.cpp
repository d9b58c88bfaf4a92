/*
 * Builds one catalogue row as text ready to show. `DibuixaFila` starts from the article's own data
 * and adds the badge; for a logged-in user it then adds the stock and the figures of the chosen
 * layout. Prices come from a cart line, either a real one or the one that an add would make, and
 * `rowPrices` reduces both to the same three numbers. While the customer's data is awaited the
 * prices are blanked at the very end, so a new field that shows a price must be cleared in
 * `dropPrices` too.
 */
#include "catalogue/browse/article_row.h"

#include "core/helpers/euros.h"
#include "core/helpers/format_number.h"
#include "core/helpers/lookups.h"
#include "core/myapp.h"
#include "platform/numbers.h"
#include "platform/sql/sql_text.h"
#include "pricing/cart_figures.h"
#include "pricing/net_price.h"
#include "pricing/promotions.h"
#include "pricing/quantity.h"
#include "pricing/sales.h"

namespace vendora {

namespace {

QString withDetail(const QString& code, const QString& detail)
{
    const QString shown = readableText(code);
    return detail.isEmpty() ? shown : shown + u' ' + detail;
}

/// A discount, as far as the edition's decimals show it.
double roundedDiscount(const MyApp& myapp, double discount)
{
    // Rounding goes through the written form: with two decimals, 0.004 is written as zero and
    // comes back as 0, so callers that test for more than 0 show no discount.
    return parseNumber(FormatNumber(myapp, NumberKind::Discount, discount)).value_or(0);
}

/// The line that the row's add of `quantity` in the sale unit would make now.
std::optional<liniaCarrito> lineOfAnAdd(MyApp& myapp, const articleCataleg& article,
                                        double quantity)
{
    // Null when the cart has no line of the article; the preview is then asked for without a line
    // id.
    const liniaCarrito* line = lastLineOf(myapp, article.codic_article);
    return previewLine(myapp, article.codic_article, quantity, article.traits->unidadmedida,
                       line ? std::optional(line->idlinea) : std::nullopt);
}

/// What a row shows of the line that an add would make; all 0 when it would make none.
struct RowPrices {
    double price = 0; ///< of one unit, as the cart shows it
    double gross = 0; ///< before the line discount
    double discount = 0;
};

RowPrices rowPrices(MyApp& myapp, const std::optional<liniaCarrito>& line)
{
    if (!line) {
        return {};
    }
    // The line keeps its gross price as text, and one that cannot be read counts as 0.
    return {.price = shownUnitPrice(myapp, *line),
            .gross = parseNumber(line->Precio_unitario).value_or(0),
            .discount = line->Tpc_DtoCliProd};
}

void addBadge(MyApp& myapp, ArticleRow& row, CatalogueLayout layout)
{
    std::optional<PromotionLine> entry;
    // The image grid shows the leading promotion, the other layouts the last of the current ones,
    // so the order of `currentPromotions` decides their badge. Without an entry the row keeps its
    // defaults.
    if (layout == CatalogueLayout::ImageGrid) {
        entry = leadingPromotion(myapp, row.code);
    } else if (const auto entries = currentPromotions(myapp, row.code); !entries.empty()) {
        entry = entries.back();
    }
    if (entry) {
        row.promoted = true;
        row.promotion = promotionLabel(myapp, *entry);
    }
}

void addListFigures(MyApp& myapp, ArticleRow& row, const articleCataleg& article,
                    std::optional<double> chosen)
{
    // A chosen quantity wins over the cart's, 0 included: with 6 in the cart and 0 chosen, the row
    // shows 0 and is priced for 6.
    const double quantity = chosen.value_or(startingQuantity(myapp, article));
    // At 0 the bag removes the line; the price stays that of what one step would add.
    const double priced = quantity > 0 ? quantity : startingQuantity(myapp, article);
    const RowPrices prices = rowPrices(myapp, lineOfAnAdd(myapp, article, priced));
    row.detail = withDetail(row.code, CalculaEquivalencia(myapp, row.code));
    row.price = euros(prices.price);
    row.quantity = plainNumber(quantity);
    // Tested after rounding, so a discount too small to be written shows neither itself nor the
    // gross price.
    if (const double discount = roundedDiscount(myapp, prices.discount); discount > 0) {
        row.discount = bracketedDiscount(discount);
        row.gross = plainEuros(prices.gross);
    }
}

void addGridFigures(MyApp& myapp, ArticleRow& row, const articleCataleg& article)
{
    // The grid takes no chosen quantity: it is priced for what the cart holds, or for one step
    // when it holds none.
    const RowPrices prices =
        rowPrices(myapp, lineOfAnAdd(myapp, article, startingQuantity(myapp, article)));
    row.detail = CalculaEquivalencia(myapp, row.code);
    // In cents, as the cart shows it, though written as a plain number.
    const double cents =
        parseNumber(FormatNumber(myapp, NumberKind::Total, prices.price)).value_or(0);
    row.price = plainEurosPerUnit(cents, article.traits->descripcion);
    // Here the discount is tested and written as the line has it, without the rounding of the
    // list, and no gross price goes with it.
    if (prices.discount > 0) {
        row.discount = bracketedDiscount(prices.discount);
    }
}

void addReplenishmentFigures(MyApp& myapp, ArticleRow& row, const articleCataleg& article)
{
    // A line in the cart is shown as it stands, with its own unit, quantity and amount; the
    // article's data serves only when there is none.
    const liniaCarrito* line = firstLineOf(myapp, row.code);
    const QString unit = line ? line->unidadmedida : article.traits->unidadmedida.text();
    // The unit's code goes into the detail, its description beside the price. Without a code the
    // article's own description is used.
    const QString unitText =
        unit.isEmpty() ? article.traits->descripcion.text() : unitDescription(myapp, unit);

    row.detail = withDetail(row.code, unit);
    // Without a line the quantity and the amount are 0, though the price below is that of a first
    // step: the previewed line is not in the cart and must not look as if it were.
    row.quantity = plainNumber(line ? line->Cantidad : 0);
    // Without a line, what the stepper's first step would make of one.
    const RowPrices prices = rowPrices(
        myapp, line ? std::optional(*line)
                    : previewLine(myapp, row.code, quantityStep(article.cant_defecto), unit));
    row.amount = euros(line ? shownAmount(myapp, *line) : 0);
    row.price = eurosPerUnit(prices.price, unitText);

    // The discount of a real line is shown as it stands; only a previewed one is rounded first.
    const double discount = line ? prices.discount : roundedDiscount(myapp, prices.discount);
    if (discount > 0) {
        row.discount = spacedDiscount(discount);
        row.gross = plainEuros(prices.gross);
    }
}

void addCustomerFigures(MyApp& myapp, ArticleRow& row, const articleCataleg& article,
                        CatalogueLayout layout, std::optional<double> chosen)
{
    const Stock stock = stockOf(myapp, article);
    const StockLabel label = stockLabel(myapp, stock);
    row.stock = label.text;
    row.availability = label.tone;
    // Decided from the stock itself and not from the label, which can be empty for a logged-in
    // user.
    row.sellable = isSellable(myapp, stock);
    row.inCart = cartQuantity(myapp, row.code) > 0;

    // Only the list uses `chosen`; the other two layouts work from the cart and the article.
    switch (layout) {
    case CatalogueLayout::List:
        addListFigures(myapp, row, article, chosen);
        break;
    case CatalogueLayout::ImageGrid:
        addGridFigures(myapp, row, article);
        break;
    case CatalogueLayout::Replenishment:
        addReplenishmentFigures(myapp, row, article);
        break;
    }
}

/// Until the customer's own data has come, no figure on the row may show a price.
void dropPrices(ArticleRow& row, CatalogueLayout layout)
{
    row.price.clear();
    row.gross.clear();
    row.discount.clear();
    row.amount.clear();
    // The replenishment detail is only a code and a unit, so it stays. The grid's detail is the
    // pack note alone and goes entirely.
    if (layout == CatalogueLayout::List) {
        row.detail = row.shownCode; // the pack note quotes a unit price
    } else if (layout == CatalogueLayout::ImageGrid) {
        row.detail.clear();
    }
}

} // namespace

ArticleRow DibuixaFila(MyApp& myapp, const articleCataleg& article, CatalogueLayout layout,
                       std::optional<double> chosen)
{
    // With `conVariantes`, one filled variant field is enough to take the stepper away; without
    // that setting each row has it.
    ArticleRow row{
        .code = article.codic_article,
        .shownCode = readableText(article.codic_article.text()),
        .description = article.desc_article,
        .usual = myapp.settings.marcarHabituales && article.habitual > 0,
        .stepper = !myapp.settings.conVariantes ||
                   (article.traits->variante1.isEmpty() && article.traits->variante2.isEmpty()),
    };
    // Added before the login is looked at, so guests see promotions too.
    addBadge(myapp, row, layout);
    if (myapp.isLoggedIn()) {
        addCustomerFigures(myapp, row, article, layout, chosen);
    } else if (layout == CatalogueLayout::List) {
        row.detail = row.shownCode;
    } else if (layout == CatalogueLayout::Replenishment) {
        // A guest sees the code and the unit with a quantity of 0; price and amount are left
        // unset.
        row.detail = withDetail(row.code, article.traits->unidadmedida);
        row.quantity = u"0"_s;
    }
    // Must come last: the figures above write the very fields that this clears, and would fill
    // them again.
    if (myapp.awaitingCustomerData) {
        dropPrices(row, layout);
    }
    return row;
}

double startingQuantity(const MyApp& myapp, const articleCataleg& article)
{
    const double inCart = cartQuantity(myapp, article.codic_article);
    // With 3 in the cart the row starts at 3; with none it starts at the step derived from
    // `cant_defecto`. The figures of the list and the grid are priced from this same number.
    return inCart > 0 ? inCart : quantityStep(article.cant_defecto);
}

} // namespace vendora
