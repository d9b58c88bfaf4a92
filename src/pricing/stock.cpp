/*
 * Answers whether articles may be sold given their stock, and keeps cart and cached articles in
 * line with it. The sale rules take a `Stock`, built from a cached article or from the table,
 * while the cart checks read the table line by line.
 */
#include "pricing/stock.h"

#include "core/myapp.h"
#include "pricing/engine/cart_edit.h"
#include "pricing/quantity.h"

#include <QHash>

namespace vendora {

namespace {

bool isMadeToOrder(const MyApp& myapp, const QString& CampoLibre1)
{
    return myapp.settings.isDunor() && CampoLibre1 == u"-1";
}

} // namespace

Stock stockOf(const MyApp& myapp, const articleCataleg& article)
{
    return {.existencias = article.existencias,
            .madeToOrder = isMadeToOrder(myapp, article.traits->CampoLibre1)};
}

// If several rows share the code, the last one counts.
Stock stockOf(MyApp& myapp, const QString& article)
{
    Stock stock;
    myapp.dbConn.forEach(
        "SELECT existencias, CampoLibre1 FROM articles WHERE codic_article = ? ORDER BY rowid",
        {article}, [&](const SqlRow& row) {
            stock = {.existencias = row.number(0),
                     .madeToOrder = isMadeToOrder(myapp, row.text(1))};
        });
    return stock;
}

bool isSellable(const MyApp& myapp, const Stock& stock)
{
    return !myapp.settings.bloquearVentaSinStock || stock.madeToOrder || stock.existencias > 0;
}

bool stockAllows(const MyApp& myapp, const Stock& stock, double quantity)
{
    return !myapp.settings.bloquearVentaSinStock || stock.madeToOrder ||
           stock.existencias >= quantity;
}

// The table is read only while `stockRevisado` is set. Neither made-to-order articles nor
// `bloquearVentaSinStock` make a difference here.
bool isShort(MyApp& myapp, const liniaCarrito& line)
{
    return myapp.stockRevisado && stockOf(myapp, line.num_producto).existencias < line.Cantidad;
}

bool hasLinesWithoutStock(MyApp& myapp)
{
    // Each line is judged alone, whereas `purgeLinesWithoutStock` adds up the lines of an article.
    return std::ranges::any_of(myapp.dbLineas, [&](const liniaCarrito& line) {
        return line.Cantidad > 0 &&
               !stockAllows(myapp, stockOf(myapp, line.num_producto), line.Cantidad);
    });
}

CartResult purgeLinesWithoutStock(MyApp& myapp)
{
    // Totals are needed before anything is erased: with a stock of 5, two lines of 3 each fit
    // alone, but together they make 6 and both go.
    QHash<QString, double> ordered;
    for (const liniaCarrito& line : myapp.dbLineas) {
        ordered[line.num_producto] += line.Cantidad;
    }
    CartEdit edit(myapp);
    std::erase_if(myapp.dbLineas, [&](const liniaCarrito& line) {
        // Tidied because a sum such as 0.1 + 0.2 would otherwise exceed a stock of 0.3.
        return stockOf(myapp, line.num_producto).existencias <
               tidyQuantity(ordered.value(line.num_producto));
    });
    const CartResult result = edit.commit();
    return result == CartResult::Done ? ReadTemp(myapp) : result;
}

bool storeStock(MyApp& myapp, const QString& article, double existencias)
{
    if (!myapp.dbConn.execute("UPDATE articles SET existencias = ? WHERE codic_article = ?",
                              {existencias, article})) {
        return false;
    }
    // The cache follows only after the table has accepted the value, so a failed update leaves
    // both as they were.
    for (articleCataleg& cached : myapp.dbArticles) {
        if (cached.codic_article == article) {
            cached.existencias = existencias;
        }
    }
    return true;
}

} // namespace vendora
