#include "catalogue/browse/article_row.h"

#include "core/helpers/euros.h"
#include "core/helpers/format_number.h"
#include "core/helpers/lookups.h"
#include "core/myapp.h"
#include "platform/numbers.h"
#include "pricing/cart_figures.h"
#include "pricing/net_price.h"
#include "pricing/promotions.h"
#include "pricing/quantity.h"
#include "pricing/sales.h"

namespace vendora {

namespace {

QString withDetail(const QString& code, const QString& detail)
{
    return detail.isEmpty() ? code : code + u' ' + detail;
}

/// A discount, as far as the edition's decimals show it.
double roundedDiscount(const MyApp& myapp, double discount)
{
    return parseNumber(FormatNumber(myapp, NumberKind::Discount, discount)).value_or(0);
}

/// The line that the row's add would make now: of its starting quantity, in the sale unit.
std::optional<liniaCarrito> lineOfAnAdd(MyApp& myapp, const articleCataleg& article)
{
    const liniaCarrito* line = lastLineOf(myapp, article.codic_article);
    return previewLine(myapp, article.codic_article, startingQuantity(myapp, article),
                       article.unidadmedida, line ? std::optional(line->idlinea) : std::nullopt);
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
    return {.price = shownUnitPrice(myapp, *line),
            .gross = parseNumber(line->Precio_unitario).value_or(0),
            .discount = line->Tpc_DtoCliProd};
}

void addBadge(MyApp& myapp, ArticleRow& row, CatalogueLayout layout)
{
    std::optional<PromotionLine> entry;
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

void addListFigures(MyApp& myapp, ArticleRow& row, const articleCataleg& article)
{
    const RowPrices prices = rowPrices(myapp, lineOfAnAdd(myapp, article));
    row.detail = withDetail(row.code, CalculaEquivalencia(myapp, row.code));
    row.price = euros(prices.price);
    row.quantity = plainNumber(startingQuantity(myapp, article));
    if (const double discount = roundedDiscount(myapp, prices.discount); discount > 0) {
        row.discount = u"(%1%)"_s.arg(fixedNumber(discount, 0));
        row.gross = plainEuros(prices.gross);
    }
}

void addGridFigures(MyApp& myapp, ArticleRow& row, const articleCataleg& article)
{
    const RowPrices prices = rowPrices(myapp, lineOfAnAdd(myapp, article));
    row.detail = CalculaEquivalencia(myapp, row.code);
    // In cents, as the cart shows it, though written as a plain number.
    const double cents =
        parseNumber(FormatNumber(myapp, NumberKind::Total, prices.price)).value_or(0);
    row.price = plainEuros(cents) + u" / "_s + article.descripcion;
    if (prices.discount > 0) {
        row.discount = u"(%1%)"_s.arg(fixedNumber(prices.discount, 0));
    }
}

void addReplenishmentFigures(MyApp& myapp, ArticleRow& row, const articleCataleg& article)
{
    const liniaCarrito* line = firstLineOf(myapp, row.code);
    const QString unit = line ? line->unidadmedida : article.unidadmedida;
    const QString unitText = unit.isEmpty() ? article.descripcion : unitDescription(myapp, unit);

    row.detail = withDetail(row.code, unit);
    row.quantity = plainNumber(line ? line->Cantidad : 0);
    // Without a line, what the stepper's first step would make of one.
    const RowPrices prices = rowPrices(
        myapp, line ? std::optional(*line)
                    : previewLine(myapp, row.code, quantityStep(article.cant_defecto), unit));
    row.amount = euros(line ? shownAmount(myapp, *line) : 0);
    row.price = euros(prices.price) + u" / "_s + unitText;

    const double discount = line ? prices.discount : roundedDiscount(myapp, prices.discount);
    if (discount > 0) {
        row.discount = u"( %1 % )"_s.arg(fixedNumber(discount, 0));
        row.gross = plainEuros(prices.gross);
    }
}

void addCustomerFigures(MyApp& myapp, ArticleRow& row, const articleCataleg& article,
                        CatalogueLayout layout)
{
    const Stock stock = stockOf(myapp, article);
    const StockLabel label = stockLabel(myapp, stock);
    row.stock = label.text;
    row.availability = label.tone;
    row.sellable = isSellable(myapp, stock);
    row.inCart = cartQuantity(myapp, row.code) > 0;

    switch (layout) {
    case CatalogueLayout::List:
        addListFigures(myapp, row, article);
        break;
    case CatalogueLayout::ImageGrid:
        addGridFigures(myapp, row, article);
        break;
    case CatalogueLayout::Replenishment:
        addReplenishmentFigures(myapp, row, article);
        break;
    }
}

} // namespace

ArticleRow DibuixaFila(MyApp& myapp, const articleCataleg& article, CatalogueLayout layout)
{
    ArticleRow row{
        .code = article.codic_article,
        .description = article.desc_article,
        .usual = myapp.settings.marcarHabituales && article.habitual > 0,
        .stepper = !myapp.settings.conVariantes ||
                   (article.variante1.isEmpty() && article.variante2.isEmpty()),
    };
    addBadge(myapp, row, layout);
    if (myapp.isLoggedIn()) {
        addCustomerFigures(myapp, row, article, layout);
    } else if (layout == CatalogueLayout::List) {
        row.detail = row.code;
    } else if (layout == CatalogueLayout::Replenishment) {
        row.detail = withDetail(row.code, article.unidadmedida);
        row.quantity = u"0"_s;
    }
    return row;
}

double startingQuantity(const MyApp& myapp, const articleCataleg& article)
{
    const double inCart = cartQuantity(myapp, article.codic_article);
    return inCart > 0 ? inCart : quantityStep(article.cant_defecto);
}

} // namespace vendora
