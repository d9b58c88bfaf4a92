/*
 * Builds the pack note of an article from its two units, the pack's factor and the price of a
 * preview line, and gives an empty text as soon as one of these is missing.
 */
#include "pricing/net_price.h"

#include "core/helpers/euros.h"
#include "core/helpers/format_number.h"
#include "core/myapp.h"
#include "platform/numbers.h"
#include "pricing/cart_figures.h"
#include "pricing/prices/article_terms.h"
#include "pricing/prices/price_rows.h"
#include "pricing/sales.h"

namespace vendora {

QString CalculaEquivalencia(MyApp& myapp, const QString& article)
{
    const auto terms = readArticleTerms(myapp, article);
    if (!terms || !terms->unidadmedida || !terms->unidadmedidaventa ||
        terms->unidadmedida == terms->unidadmedidaventa) {
        return {};
    }
    const double factor = baseUnitsPer(myapp, article, *terms->unidadmedidaventa);
    const auto baseName =
        myapp.dbConn
            .value("SELECT coalesce(descripcion, '') FROM unidadmedida_producto "
                   "WHERE codic_article = ? AND unidadmedida = ? ORDER BY rowid LIMIT 1",
                   {article, terms->unidadmedida})
            .optionalText();
    const auto one = previewLine(myapp, article, 1, *terms->unidadmedida);
    // A null description is read as an empty text, so on account of the name only a missing unit
    // row ends the note here.
    if (factor == 0 || !baseName || !one) {
        return {};
    }
    // One arg() call fills all places in a single pass, so a unit name that holds "%1" is left as
    // it is.
    return u"%1 %2/%3, %2 a: %4"_s.arg(plainNumber(factor), *baseName, *terms->unidadmedidaventa,
                                       tightEuros(shownUnitPrice(myapp, *one)));
}

} // namespace vendora
