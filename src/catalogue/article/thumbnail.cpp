/*
 * Finds an article's thumbnail on the device and gives its address, falling back to a fixed
 * placeholder image.
 */
#include "catalogue/article/thumbnail.h"

#include "core/helpers/article_files.h"
#include "platform/literals.h"
#include "ui/theme/appearance.h"

#include <QDateTime>
#include <QFileInfo>

namespace vendora {

std::optional<QUrl> pictureFileUrl(const QString& path)
{
    const QFileInfo file(path);
    // A folder of that name counts as missing too.
    if (!file.isFile()) {
        return std::nullopt;
    }
    QUrl url = QUrl::fromLocalFile(path);
    // Time and size make up the query: a file of 2048 bytes changed at millisecond 1000 gets
    // "?1000-2048", and replacing it gives another address.
    url.setQuery(u"%1-%2"_s.arg(file.lastModified().toMSecsSinceEpoch()).arg(file.size()));
    return url;
}

std::optional<QUrl> storedThumbnailUrl(const MyApp& myapp, const QString& article)
{
    const auto folder = articleImageFolder(myapp, article);
    // Nothing comes back either when the article has no image folder or when the folder lacks the
    // thumbnail.
    return folder ? pictureFileUrl(*folder + u'/' + kThumbnailFile) : std::nullopt;
}

QUrl placeholderUrl()
{
    return Appearance::imageUrl(u"images/no_image.jpg"_s);
}

QUrl thumbnailUrl(const MyApp& myapp, const QString& article)
{
    const auto stored = storedThumbnailUrl(myapp, article);
    return stored ? *stored : placeholderUrl();
}

} // namespace vendora
