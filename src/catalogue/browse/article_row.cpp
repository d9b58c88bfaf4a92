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

namespace vendora {

namespace {

QString withDetail(const QString& code, const QString& detail)
{
    return detail.isEmpty() ? code : code + u' ' + detail;
}

/// The stored discount, as far as the edition's decimals show it.
double roundedDiscount(const MyApp& myapp, const articleCataleg& article)
{
    return parseNumber(FormatNumber(myapp, NumberKind::Discount, article.dto)).value_or(0);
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
    row.detail = withDetail(row.code, CalculaEquivalencia(myapp, row.code));
    row.price = euros(rowPrice(myapp, article));
    row.quantity = plainNumber(startingQuantity(myapp, article));
    if (const double discount = roundedDiscount(myapp, article); discount > 0) {
        row.discount = u"(%1%)"_s.arg(fixedNumber(discount, 0));
        row.gross = plainEuros(grossPrice(myapp, row.code));
    }
}

void addGridFigures(MyApp& myapp, ArticleRow& row, const articleCataleg& article)
{
    row.detail = CalculaEquivalencia(myapp, row.code);
    row.price = plainEuros(rowPrice(myapp, article)) + u" / "_s + article.descripcion;
    if (article.dto > 0) {
        row.discount = u"(%1%)"_s.arg(fixedNumber(article.dto, 0));
    }
}

void addReplenishmentFigures(MyApp& myapp, ArticleRow& row, const articleCataleg& article)
{
    const liniaCarrito* line = firstLineOf(myapp, row.code);
    const QString unit = line ? line->unidadmedida : article.unidadmedida;
    const QString unitText = unit.isEmpty() ? article.descripcion : unitDescription(myapp, unit);

    row.detail = withDetail(row.code, unit);
    row.quantity = plainNumber(line ? line->Cantidad : 0);
    row.amount = euros(line ? shownAmount(myapp, *line) : 0);
    row.price =
        euros(line ? shownUnitPrice(myapp, *line) : rowPrice(myapp, article)) + u" / "_s + unitText;

    const double discount = line ? line->Tpc_DtoCliProd : roundedDiscount(myapp, article);
    if (discount > 0) {
        row.discount = u"( %1 % )"_s.arg(fixedNumber(discount, 0));
        row.gross = plainEuros(line ? parseNumber(line->Precio_unitario).value_or(0)
                                    : grossPrice(myapp, row.code));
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

/// Until the customer's own data has come, no figure on the row may show a price.
void dropPrices(ArticleRow& row, CatalogueLayout layout)
{
    row.price.clear();
    row.gross.clear();
    row.discount.clear();
    row.amount.clear();
    if (layout == CatalogueLayout::List) {
        row.detail = row.code; // the pack note quotes a unit price
    } else if (layout == CatalogueLayout::ImageGrid) {
        row.detail.clear();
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
    if (myapp.awaitingCustomerData) {
        dropPrices(row, layout);
    }
    return row;
}

double startingQuantity(const MyApp& myapp, const articleCataleg& article)
{
    const double inCart = cartQuantity(myapp, article.codic_article);
    return inCart > 0 ? inCart : quantityStep(article.cant_defecto);
}

} // namespace vendora
