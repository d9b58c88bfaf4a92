#pragma once

#include <QString>

#include <optional>
#include <vector>

// What an article's image folder holds.
namespace vendora {

struct MyApp;

struct MediaFile {
    enum class Kind { Image, Video, Document };

    QString name;
    QString path;
    Kind kind = Kind::Image;
};

/// The article's pictures, videos and PDF documents by name, without its thumbnails.
std::vector<MediaFile> mediaFiles(const MyApp& myapp, const QString& article);

/// The path of the first of `names` that the article's folder holds.
std::optional<QString> firstMediaFile(const MyApp& myapp, const QString& article,
                                      const QStringList& names);

/// The names that the article's main picture may have, the preferred one first.
QStringList mainPictureNames(const QString& article);

/// What a video is called: its file name without the format.
QString videoTitle(QString name);

/// Hands a copy of the document to the system's viewer.
void openDocument(MyApp& myapp, const MediaFile& document);

} // namespace vendora
