/*
 * Answers the product sheet's questions about an article's stored texts, units and tariffs, with
 * one query for each. The units read first decide later what the price is said to be per.
 */
#include "catalogue/sheet/sheet_article.h"

#include "core/myapp.h"
#include "pricing/quantity.h"

namespace vendora {

SheetArticle readSheetArticle(MyApp& myapp, const QString& article)
{
    SheetArticle found;
    // `nullif` turns an empty unit into NULL, so that `coalesce` treats empty and missing alike: a
    // sale unit of '' with a general unit of 'K' gives 'K'.
    myapp.dbConn.forEach(
        "SELECT desc_ampliada, textoVenta, "
        "coalesce(nullif(unidadmedidaventa, ''), unidadmedida), "
        "coalesce(nullif(unidadmedida_expedicion, ''), unidadmedida), dto, cant_defecto "
        "FROM articles WHERE codic_article = ? ORDER BY rowid",
        {article}, [&](const SqlRow& row) {
            // Each row overwrites the one before, so the highest rowid wins if a code occurs
            // twice. Without a row the defaults remain, with a step of 1.
            found = {.desc_ampliada = row.text(0),
                     .textoVenta = row.text(1),
                     .saleUnit = row.text(2),
                     .expeditionUnit = row.text(3),
                     .dto = row.number(4),
                     .step = quantityStep(row.number(5))};
        });
    return found;
}

QString priceUnitDescription(MyApp& myapp, const QString& article, const SheetArticle& stored)
{
    // Dispatch in "K" overrides the sale unit, so an article sold in "U" is priced per "K". With
    // another dispatch unit the sale unit stands.
    const QString unit = stored.expeditionUnit == u"K" ? stored.expeditionUnit : stored.saleUnit;
    return myapp.dbConn
        .value("SELECT descripcion FROM unidadmedida_producto "
               "WHERE codic_article = ? AND unidadmedida = ? ORDER BY descripcion",
               {article, unit})
        .toText();
}

double piecePrice(MyApp& myapp, const QString& article)
{
    return myapp.dbConn
        .value("SELECT preu FROM tarixprodu WHERE codic_article = ? AND unidadmedida = ? "
               "ORDER BY rowid",
               {article, kPieceUnit})
        .toNumber();
}

qint64 tierCount(MyApp& myapp, const QString& article)
{
    // DISTINCT comes before the count, so minimums of 1, 1 and 10 give 2.
    return myapp.dbConn
        .value("SELECT count(*) FROM "
               "(SELECT DISTINCT cant_minima FROM tarixprodu WHERE codic_article = ?)",
               {article})
        .toInteger();
}

} // namespace vendora
