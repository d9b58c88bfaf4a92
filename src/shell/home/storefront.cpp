/*
 * Reads the carousel pages and the grid tiles from their tables through one shared row reader,
 * which looks for each row's picture in a data folder.
 */
#include "shell/home/storefront.h"

#include "core/helpers/pictures.h"
#include "core/myapp.h"

namespace vendora {

namespace {

std::vector<Feature> readFeatures(MyApp& myapp, std::string_view query, const QString& folder)
{
    std::vector<Feature> features;
    myapp.dbConn.forEach(query, {}, [&](const SqlRow& row) {
        // A row without a picture is left out, so the result can be shorter than the table.
        if (const auto picture = findPicture(myapp.dataPath(folder), row["NOM"].toText(),
                                             row["FILENAME"].toText())) {
            features.push_back({.TIPO = row["TIPO"].toText(),
                                .CODIGO = row["CODIGO"].toText(),
                                .DESCRIPCION = row["DESCRIPCION"].toText(),
                                .picture = *picture});
        }
    });
    return features;
}

} // namespace

std::vector<Feature> readHighlights(MyApp& myapp)
{
    return readFeatures(myapp, "SELECT * FROM HIGHLIGHTS ORDER BY NOM", u"highlights"_s);
}

std::vector<Feature> readTiles(MyApp& myapp)
{
    // Puts tiles without a place after the others: 0 would otherwise sort ahead of 1. `NOM`
    // settles equal places.
    myapp.dbConn.execute("UPDATE DESTACADOS SET ORDEN = 999999 WHERE ORDEN IS NULL OR ORDEN = 0");
    return readFeatures(myapp, "SELECT * FROM DESTACADOS ORDER BY ORDEN, NOM", u"destacados"_s);
}

} // namespace vendora
