/*
 * Supplies what the search panel lists, and turns a barcode into an article code. Categories and
 * brands come from queries that share one row reader, while the kinds of document are a fixed list
 * that needs no database.
 */
#include "catalogue/search/search_items.h"

#include "core/helpers/lookups.h"
#include "core/myapp.h"

namespace vendora {

namespace {

SearchItems readItems(MyApp& myapp, std::string_view sql, const SqlParams& params = {})
{
    return myapp.dbConn.select(sql, params, [](const SqlRow& row) {
        // Columns are taken by position, so a query passed to this reader must select code,
        // description and parent in that order.
        return SearchItem{
            .codigo = row.text(0), .descripcion = row.text(1).trimmed(), .proviene = row.text(2)};
    });
}

} // namespace

SearchItems categoryTree(MyApp& myapp, const QString& expanded)
{
    if (expanded.isEmpty()) {
        return readItems(myapp, "SELECT codigo, descripcion, proviene FROM Categorias "
                                "WHERE coalesce(proviene, '') = '' ORDER BY principal, codigo");
    }
    // The CASE gives a subcategory its parent's code as sort key, which puts it right behind its
    // parent within one value of `principal`. With "A" expanded, "A" sorts as (A, A), its child
    // "X1" as (A, X1) and "B" as (B, B), so the order is A, X1, B.
    return readItems(myapp,
                     "SELECT codigo, descripcion, proviene FROM Categorias "
                     "WHERE coalesce(proviene, '') IN ('', ?) ORDER BY principal, "
                     "CASE proviene WHEN '' THEN codigo ELSE proviene END, codigo",
                     {expanded});
}

SearchItems categoryLevel(MyApp& myapp, const QString& parent)
{
    return readItems(myapp,
                     "SELECT codigo, descripcion, proviene FROM Categorias "
                     "WHERE coalesce(proviene, '') = ? ORDER BY Orden, descripcion",
                     {parent});
}

SearchItems carriedBrands(MyApp& myapp)
{
    // The constant '' stands in for the parent column that `readItems` expects.
    return readItems(myapp, "SELECT codic, descripcio, '' FROM MARCAS "
                            "WHERE codic IN (SELECT marca FROM articles) ORDER BY descripcio");
}

SearchItems documentKinds()
{
    return {{.codigo = u"1"_s, .descripcion = u"Pedidos"_s},
            {.codigo = u"2"_s, .descripcion = u"Albaranes"_s},
            {.codigo = u"3"_s, .descripcion = u"Facturas"_s}};
}

QString articleOfBarcode(MyApp& myapp, const QString& barcode)
{
    // The article's own barcode takes precedence; the table of further barcodes is queried when
    // that lookup comes back empty.
    const QString own =
        Dlookup(myapp, "codic_article", "articles", "barcode = ?", {barcode}).toText();
    return own.isEmpty()
               ? Dlookup(myapp, "CODIC_ARTICLE", "BARCODES", "BARCODE = ?", {barcode}).toText()
               : own;
}

} // namespace vendora
