/*
 * Reads from the database what the sale of one article needs: its selling terms, the units it can
 * be bought in and the variants along one axis of its grid. The reads share no state, but the
 * groups that `readVariants` asks for are those that `readSaleArticle` finds.
 */
#include "ordering/sale/sale_article.h"

#include "core/myapp.h"
#include "platform/numbers.h"
#include "pricing/quantity.h"

namespace vendora {

SaleArticle readSaleArticle(MyApp& myapp, const QString& article)
{
    // An unknown article keeps these defaults, with a step of 1. If several rows match, each
    // overwrites the one before, so the last by rowid wins.
    SaleArticle found;
    myapp.dbConn.forEach(
        "SELECT cant_defecto, solomultiplo, coalesce(nullif(unidadmedidaventa, ''), unidadmedida), "
        "unidadmedida_expedicion, variante1, variante2 FROM articles WHERE codic_article = ? "
        "ORDER BY rowid",
        {article}, [&](const SqlRow& row) {
            found = {.step = quantityStep(row.number(0)),
                     .solomultiplo = row.value(1).toBool(),
                     .saleUnit = row.text(2),
                     .expeditionUnit = row.text(3),
                     .variante1 = row.text(4),
                     .variante2 = row.text(5)};
        });
    return found;
}

std::vector<SaleUnit> readSaleUnits(MyApp& myapp, const QString& article)
{
    return myapp.dbConn.select(
        "SELECT unidadmedida, descripcion, cantidad FROM unidadmedida_producto "
        "WHERE codic_article = ? ORDER BY descripcion",
        {article}, [](const SqlRow& row) {
            return SaleUnit{.unidadmedida = row.text(0),
                            .label = u"%1 (%2)"_s.arg(row.text(1), plainNumber(row.number(2)))};
        });
}

std::vector<Variant> readVariants(MyApp& myapp, const QString& article, VariantAxis axis,
                                  const QString& group)
{
    // An article with no row in VARIANTES_PRODUCTO gets the whole group. Otherwise ?1 picks the
    // column to look in: axis 1 reads VARIANTE1 where Codigo_GrupoVariante1 is the group, axis 2
    // the second pair. Inside the subqueries CODIGO is the article's code, outside them the
    // variant's. The numbered places are used more than once, so the values must stay in the order
    // axis, group, article.
    return myapp.dbConn.select(
        "SELECT CODIGO, DESCRIPCION FROM VARIANTES WHERE TIPO = ?1 AND GRUPO_VARIANTE = ?2 AND "
        "(NOT EXISTS (SELECT 1 FROM VARIANTES_PRODUCTO WHERE CODIGO = ?3) OR CODIGO IN "
        "(SELECT CASE ?1 WHEN 1 THEN VARIANTE1 ELSE VARIANTE2 END FROM VARIANTES_PRODUCTO "
        "WHERE CODIGO = ?3 AND "
        "CASE ?1 WHEN 1 THEN Codigo_GrupoVariante1 ELSE Codigo_GrupoVariante2 END = ?2)) "
        "ORDER BY ORDEN, rowid",
        {static_cast<int>(axis), group, article}, [](const SqlRow& row) {
            return Variant{.CODIGO = row.text(0), .DESCRIPCION = row.text(1)};
        });
}

} // namespace vendora
