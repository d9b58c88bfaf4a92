/*
 * Finds an article's or other item's picture file in a folder and returns its local address, with
 * a query that identifies the file's present state.
 */
#include "core/helpers/pictures.h"

#include "platform/files/files.h"
#include "platform/literals.h"

#include <QFileInfo>

namespace vendora {

namespace {

QUrl versionedUrl(const QFileInfo& file)
{
    QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    // Change time and size together form the version, so either one changing gives a new address.
    url.setQuery(u"%1-%2"_s.arg(file.metadataChangeTime().toMSecsSinceEpoch()).arg(file.size()));
    return url;
}

} // namespace

std::optional<QUrl> findPicture(const QString& folder, const QString& name, const QString& fileName)
{
    // The first hit wins, so this order is the preference.
    for (const QString& candidate :
         QStringList{fileName, name + u".jpg"_s, name + u".JPG"_s, name + u".png"_s}) {
        if (fileExists(candidate, folder)) {
            return versionedUrl(QFileInfo(folder + u'/' + candidate));
        }
    }
    return std::nullopt;
}

} // namespace vendora
