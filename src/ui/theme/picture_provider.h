#pragma once

#include <QQuickImageProvider>

namespace vendora {

/// Decodes files and resources no larger than they are shown. A file that is no image, or that
/// declares more pixels than a picture may have, gives one clear pixel, since Qt Quick would print
/// a warning for a null image.
class PictureProvider : public QQuickImageProvider {
public:
    PictureProvider();

    /// The name to register the provider under.
    static QString id();

    /// The address at which the provider serves `source`, large enough to fit into the size asked
    /// for or, with `cover`, to fill it. A query in `source` tells versions of a file apart.
    static QUrl url(const QUrl& source, bool cover);

    QImage requestImage(const QString& request, QSize* size, const QSize& requestedSize) override;
};

} // namespace vendora
