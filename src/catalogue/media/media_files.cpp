/*
 * Finds and sorts the files in an article's image folder, and opens its documents. Each file gets
 * its kind from its name or, failing that, from whether it can be read as an image; those that fit
 * no kind are left out. An article without a folder simply has no files.
 */
#include "catalogue/media/media_files.h"

#include "catalogue/article/thumbnail.h"
#include "core/helpers/article_files.h"
#include "core/myapp.h"
#include "platform/files/files.h"

#include <QDir>
#include <QImageReader>

namespace vendora {

namespace {

std::optional<MediaFile::Kind> kindOf(const QFileInfo& file)
{
    const QString name = file.fileName();
    if (name == kThumbnailFile || name == kWaitingThumbnailFile) {
        return std::nullopt;
    }
    // `videoTitle` changes a name only where it finds ".mp4" or ".mov", so a difference marks a
    // video.
    if (videoTitle(name) != name) {
        return MediaFile::Kind::Video;
    }
    // The system picks the program by the suffix, so "leaflet.pdf.sh" must not pass.
    if (name.endsWith(u".pdf", Qt::CaseInsensitive)) {
        return MediaFile::Kind::Document;
    }
    // This test has to open the file, so it runs only when the name has not settled the kind.
    if (QImageReader(file.filePath()).canRead()) {
        return MediaFile::Kind::Image;
    }
    return std::nullopt;
}

} // namespace

std::vector<MediaFile> mediaFiles(const MyApp& myapp, const QString& article)
{
    const auto folder = articleImageFolder(myapp, article);
    if (!folder) {
        return {};
    }
    std::vector<MediaFile> files;
    for (const QFileInfo& file : QDir(*folder).entryInfoList(QDir::Files, QDir::Name)) {
        if (const auto kind = kindOf(file)) {
            files.push_back({.name = file.fileName(), .path = file.filePath(), .kind = *kind});
        }
    }
    return files;
}

std::optional<QString> firstMediaFile(const MyApp& myapp, const QString& article,
                                      const QStringList& names)
{
    const auto folder = articleImageFolder(myapp, article);
    for (const QString& name : names) {
        // The order of `names` decides, not that of the folder: with both a JPEG and a PNG, the
        // one listed first is returned.
        if (folder && fileExists(name, *folder)) {
            return pathInside(*folder, name);
        }
    }
    return std::nullopt;
}

QStringList mainPictureNames(const QString& article)
{
    const QString safeCode = ReplaceCodiArticle(article);
    return {safeCode + u".jpg"_s, safeCode + u".png"_s};
}

QString videoTitle(QString name)
{
    return name.remove(u".mp4"_s, Qt::CaseInsensitive).remove(u".mov"_s, Qt::CaseInsensitive);
}

void openDocument(MyApp& myapp, const MediaFile& document)
{
    const QString copy = myapp.platform.folders.temporary + u'/' + document.name;
    // If the copy cannot be made, the viewer gets the original file instead.
    myapp.platform.system.openFile(copyFile(document.path, copy) ? copy : document.path);
}

} // namespace vendora
