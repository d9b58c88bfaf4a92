#include "shell/home/storefront.h"

#include "core/myapp.h"
#include "platform/files/files.h"

#include <QFileInfo>

namespace vendora {

namespace {

QUrl versionedUrl(const QFileInfo& file)
{
    QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    url.setQuery(u"%1-%2"_s.arg(file.metadataChangeTime().toMSecsSinceEpoch()).arg(file.size()));
    return url;
}

std::optional<QUrl> findPicture(const QString& folder, const QString& fileName, const QString& name)
{
    for (const QString& candidate :
         QStringList{fileName, name + u".jpg"_s, name + u".JPG"_s, name + u".png"_s}) {
        if (fileExists(candidate, folder)) {
            return versionedUrl(QFileInfo(folder + u'/' + candidate));
        }
    }
    return std::nullopt;
}

std::vector<Feature> readFeatures(MyApp& myapp, std::string_view query, const QString& folder)
{
    std::vector<Feature> features;
    myapp.dbConn.forEach(query, {}, [&](const SqlRow& row) {
        if (const auto picture = findPicture(myapp.dataPath(folder), row["FILENAME"].toText(),
                                             row["NOM"].toText())) {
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
    myapp.dbConn.execute("UPDATE DESTACADOS SET ORDEN = 999999 WHERE ORDEN IS NULL OR ORDEN = 0");
    return readFeatures(myapp, "SELECT * FROM DESTACADOS ORDER BY ORDEN, NOM", u"destacados"_s);
}

bool hasSubcategories(MyApp& myapp, const QString& category)
{
    return !myapp.dbConn.value("SELECT 1 FROM Categorias WHERE proviene = ? LIMIT 1", {category})
                .isNull();
}

} // namespace vendora
