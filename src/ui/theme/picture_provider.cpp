#include "ui/theme/picture_provider.h"

#include "platform/console.h"
#include "platform/literals.h"

#include <QImageReader>
#include <QQmlFile>
#include <QUrl>

namespace vendora {

namespace {

/// What a picture may declare. However small it is shown, a progressive JPEG is held whole while
/// it decodes, at about two bytes a pixel, so a file of a few megabytes could cost gigabytes.
constexpr qint64 kMostPixels = 50'000'000;

QImage decode(const QString& path, QSize box, Qt::AspectRatioMode mode)
{
    QImageReader reader(path);
    const QSize whole = reader.size();
    if (whole.isEmpty()) {
        return {};
    }
    if (qint64{whole.width()} * whole.height() > kMostPixels) {
        qCInfo(console).noquote() << "A picture declares more pixels than it may show:" << path;
        return {};
    }
    reader.setAutoTransform(true);
    if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)) {
        box.transpose();
    }
    const QSize shown = whole.scaled(box, mode);
    if (!shown.isEmpty() && shown.width() < whole.width()) {
        reader.setScaledSize(shown);
    }
    return reader.read();
}

QImage clearPixel()
{
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(Qt::transparent);
    return pixel;
}

} // namespace

PictureProvider::PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QString PictureProvider::id()
{
    return u"picture"_s;
}

QUrl PictureProvider::url(const QUrl& source, bool cover)
{
    // In hexadecimal, any file name survives being part of another address.
    return QUrl(u"image://%1/%2/%3"_s.arg(id(), cover ? u"cover"_s : u"fit"_s,
                                          QString::fromLatin1(source.toEncoded().toHex())));
}

QImage PictureProvider::requestImage(const QString& request, QSize* size,
                                     const QSize& requestedSize)
{
    const bool cover = request.startsWith(u"cover/");
    const QUrl source = QUrl::fromEncoded(QByteArray::fromHex(request.section(u'/', 1).toLatin1()));

    QImage image = decode(QQmlFile::urlToLocalFileOrQrc(source), requestedSize,
                          cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    if (image.isNull()) {
        image = clearPixel();
    }
    if (size != nullptr) {
        *size = image.size();
    }
    return image;
}

} // namespace vendora
