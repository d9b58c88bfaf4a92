/*
 * Gathers what the product sheet shows into one value of finished texts. `readProductSheet` fills
 * the plain fields directly, then lets helpers add promotion, stock and favourites, each of which
 * leaves the defaults in place where it has nothing to say. Prices come last, behind two checks,
 * so a sheet returned without them is otherwise complete. They are worked out from previewed cart
 * lines, so that sheet and cart share one calculation.
 */
#include "catalogue/sheet/product_sheet.h"

#include "catalogue/article/thumbnail.h"
#include "catalogue/media/media_files.h"
#include "catalogue/sheet/sheet_article.h"
#include "core/device/device_files.h"
#include "core/favourites/favourites.h"
#include "core/helpers/euros.h"
#include "core/myapp.h"
#include "platform/numbers.h"
#include "platform/sql/sql_text.h"
#include "pricing/cart_figures.h"
#include "pricing/net_price.h"
#include "pricing/promotions.h"
#include "pricing/sales.h"

namespace vendora {

namespace {

QString sheetText(const QString& description, QString desc_ampliada)
{
    // The extended text is a copy because `replace` changes it in place. "Mesa" with "roble<br>2
    // m" becomes "Mesa roble", a line break and "2 m".
    return desc_ampliada.isEmpty() ? description
                                   : description + u' ' + desc_ampliada.replace(u"<br>"_s, u"\n"_s);
}

QUrl mainPicture(const MyApp& myapp, const QString& article)
{
    const auto path = firstMediaFile(myapp, article, mainPictureNames(article));
    // The thumbnail serves both when no main picture is found and when the file found yields no
    // address.
    const auto picture = path ? pictureFileUrl(*path) : std::nullopt;
    return picture ? *picture : thumbnailUrl(myapp, article);
}

/// A gift counts too.
bool isInCart(const MyApp& myapp, const QString& article)
{
    // A guest has nothing in the cart, whatever lines are loaded, and a line whose quantity is
    // zero does not count.
    return myapp.isLoggedIn() && std::ranges::any_of(myapp.dbLineas, [&](const liniaCarrito& line) {
               return line.num_producto == article && line.Cantidad != 0;
           });
}

void addPromotion(MyApp& myapp, ProductSheet& sheet, const QString& article)
{
    const auto entry = leadingPromotion(myapp, article);
    if (!entry) {
        return;
    }
    sheet.promoted = true;
    sheet.promotion = promotionLabel(myapp, *entry);
    // A single buy line leaves both lists empty, as there is nothing to choose. With several,
    // label and code are appended in the same pass, which keeps their indexes equal;
    // `ProductScreen::addPromotion` depends on that.
    if (const auto lines = buyLines(myapp, article); lines.size() > 1) {
        for (const BuyLine& line : lines) {
            sheet.promotionChoices.append(line.desc_ampliada);
            sheet.promotionLines.append(line.CODIGO_LINEA);
        }
    }
}

/// The line that the sheet's add would make, of the quantity with which the add-to-cart overlay
/// opens: that of the line that the sheet changes, else one step.
std::optional<liniaCarrito> lineOfAnAdd(MyApp& myapp, const QString& article,
                                        const SheetArticle& stored, std::optional<qint64> idlinea)
{
    const liniaCarrito* changed = idlinea ? findLine(myapp, *idlinea) : nullptr;
    // The line being changed sets quantity and unit only if it still exists, is of this article
    // and is not a gift. Otherwise the preview starts from the article's own step and sale unit.
    if (changed != nullptr && changed->num_producto == article && !changed->es_promocion) {
        return previewLine(myapp, article, changed->Cantidad, changed->unidadmedida, idlinea);
    }
    return previewLine(myapp, article, stored.step, stored.saleUnit);
}

void addPrices(MyApp& myapp, ProductSheet& sheet, const QString& article,
               const SheetArticle& stored, std::optional<qint64> idlinea)
{
    if (!myapp.settings.isObradorNiveo()) {
        sheet.note = CalculaEquivalencia(myapp, article);
    }
    const auto line = lineOfAnAdd(myapp, article, stored, idlinea);
    // The price before discount is shown only beside a discount; without one, both texts stay
    // empty.
    if (line && line->Tpc_DtoCliProd > 0) {
        sheet.discount = namedDiscount(line->Tpc_DtoCliProd);
        sheet.gross = plainEuros(parseNumber(line->Precio_unitario).value_or(0));
    }
    const QString unit = priceUnitDescription(myapp, article, stored);
    const double price = line ? shownUnitPrice(myapp, *line) : 0;
    sheet.price = eurosBeforeUnit(price, unit);
    // The stored piece price merely decides whether a second price appears. The figure itself
    // comes from a previewed line of one piece, worked out like the main price. The test compares
    // the unit's description, so it depends on the exact text "Kilo" in the database.
    if (unit == u"Kilo" && piecePrice(myapp, article) > 0) {
        const auto piece = previewLine(myapp, article, 1, kPieceUnit);
        sheet.unitPrice = eurosBeforeUnit(piece ? shownUnitPrice(myapp, *piece) : 0, u"Unidad"_s);
    }
}

void addStock(MyApp& myapp, ProductSheet& sheet, const QString& article)
{
    // Label and sellability are drawn from one reading, so they cannot disagree about the
    // quantity.
    const Stock stock = stockOf(myapp, article);
    const StockLabel label = stockLabel(myapp, stock);
    sheet.stock = label.text;
    sheet.availability = label.tone;
    // Unlike a catalogue row, the sheet makes no exception for what is made to order.
    sheet.sellable = isSellable(myapp, {.existencias = stock.existencias});
}

void addFavourites(MyApp& myapp, ProductSheet& sheet, const QString& article)
{
    for (const FavouritesList& list : favouritesLists(myapp, article)) {
        if (list.holdsArticle) {
            // The first list that holds the article is the one named, even if others hold it too.
            sheet.favourites = u"En la lista de favoritos «%1»"_s.arg(list.NOM);
            return;
        }
    }
}

} // namespace

ProductSheet readProductSheet(MyApp& myapp, const QString& article, const QString& description,
                              std::optional<qint64> idlinea)
{
    // Read once and passed on, so that the sale unit on the sheet and the prices rest on the same
    // record.
    const SheetArticle stored = readSheetArticle(myapp, article);
    // `tiered` takes two different minimum quantities: prices from 1 and from 10 make tiers, while
    // a single minimum in several tariffs does not.
    ProductSheet sheet{
        .description = description,
        .reference = u"Referencia "_s + readableText(article),
        .saleText = stored.textoVenta,
        .text = sheetText(description, stored.desc_ampliada),
        .picture = mainPicture(myapp, article),
        .inCart = isInCart(myapp, article),
        .tiered = tierCount(myapp, article) > 1,
        .saleUnit = stored.saleUnit,
    };
    // These three parts do not wait for the checks below, so they appear even when prices are
    // withheld.
    addPromotion(myapp, sheet, article);
    addStock(myapp, sheet, article);
    addFavourites(myapp, sheet, article);
    // Until the customer's own data has come, the device's prices are nobody's.
    if (myapp.awaitingCustomerData) {
        return sheet;
    }
    // A guest is shown prices only from a guest's data, never from the last customer's.
    if (myapp.isLoggedIn() ||
        (myapp.settings.showPreus && readDeviceStamps(myapp).user.isEmpty())) {
        // A guest gets here only if the settings show prices and the device's stamps name no user.
        // Otherwise the price, the piece price, the gross, the discount and the equivalence note
        // stay empty.
        addPrices(myapp, sheet, article, stored, idlinea);
    }
    return sheet;
}

} // namespace vendora
