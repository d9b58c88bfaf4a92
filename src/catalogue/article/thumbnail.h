#pragma once

#include <QUrl>

#include <optional>

namespace vendora {

struct MyApp;

/// The thumbnail in an article's image folder, and a newer one waiting to replace it.
inline const QString kThumbnailFile = QStringLiteral("thumb.jpg");
inline const QString kWaitingThumbnailFile = QStringLiteral("thumb_temp.jpg");

/// The address of a picture file for a `Picture`. It changes when the file does, so that no cache
/// shows the old content. Nothing for a missing file.
std::optional<QUrl> pictureFileUrl(const QString& path);

/// The article's thumbnail, when it is on the device.
std::optional<QUrl> storedThumbnailUrl(const MyApp& myapp, const QString& article);

/// What stands in for a picture that is not on the device.
QUrl placeholderUrl();

/// The article's thumbnail, or else the placeholder. It downloads nothing.
QUrl thumbnailUrl(const MyApp& myapp, const QString& article);

} // namespace vendora
