/*
 * Reads the catalogue columns of one article in a single query and hands them on as one value, or
 * as nothing when no row has that code.
 */
#include "pricing/prices/article_terms.h"

#include "core/myapp.h"
#include "platform/sql/sql_text.h"

namespace vendora {

std::optional<ArticleTerms> readArticleTerms(MyApp& myapp, const QString& article)
{
    std::optional<ArticleTerms> terms;
    myapp.dbConn.forEach(
        "SELECT desc_article, familia, SubFamilia, grupo_descuento, codic_ivapro, unidadmedida, "
        "unidadmedidaventa, cant_defecto, tarifa1, preunet, CampoLibre10 "
        "FROM articles WHERE codic_article = ? ORDER BY rowid",
        {article}, [&](const SqlRow& row) {
            // Each row overwrites the one before, so the highest rowid wins, which rests on the
            // ORDER BY. The code comes from the argument, and both units stay optional to keep a
            // null unit distinct from an empty one.
            terms = {
                .codic_article = article,
                .desc_article = readableText(row.text(0)),
                .familia = row.text(1),
                .SubFamilia = row.text(2),
                .grupo_descuento = row.text(3),
                .codic_ivapro = row.text(4),
                .unidadmedida = row.value(5).optionalText(),
                .unidadmedidaventa = row.value(6).optionalText(),
                .cant_defecto = row.number(7),
                .tarifa1 = row.number(8),
                .preunet = row.number(9),
                .CampoLibre10 = row.value(10).toNumber(),
            };
        });
    return terms;
}

} // namespace vendora
