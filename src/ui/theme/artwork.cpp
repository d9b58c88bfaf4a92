/*
 * Picks the variant of a resource image that suits a scale, and serves images to QML in one
 * colour. `url` writes colour and name into an address, from which `requestImage` reads them back
 * before it loads, scales and tints the image.
 */
#include "ui/theme/artwork.h"

#include "platform/literals.h"

#include <QColor>
#include <QFile>
#include <QImageReader>
#include <QUrl>

namespace vendora {

namespace {

constexpr double kDoubleFromScale = 1.1;
constexpr double kQuadrupleFromScale = 2.1;

QImage readAtSize(const QString& name, const QSize& size)
{
    const QString plain = imageResource(name, 1);
    if (size.isEmpty()) {
        return QImage(plain);
    }
    // An image 24 wide asked for at 60 gives 2.5, so its "@4x" variant, if there is one, is scaled
    // down.
    const double scale = static_cast<double>(size.width()) / QImageReader(plain).size().width();
    const QImage image(imageResource(name, scale));
    return image.isNull() ? image
                          : image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage tinted(const QImage& shape, const QColor& color)
{
    QImage image(shape.size(), QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull()) {
        // The colour fills the whole image and the shape's alpha then cuts out the drawing, so the
        // shape's own colours do not matter.
        image.fill(color);
        image.setAlphaChannel(shape.convertToFormat(QImage::Format_Alpha8));
    }
    return image;
}

} // namespace

QString imageResource(const QString& name, double scale)
{
    QString plain = u":/"_s + name;
    const qsizetype dot = plain.lastIndexOf(u'.');
    if (scale < kDoubleFromScale || dot < 0) {
        return plain;
    }
    const QString variant =
        QString(plain).insert(dot, scale < kQuadrupleFromScale ? u"@2x"_s : u"@4x"_s);
    return QFile::exists(variant) ? variant : plain;
}

IconProvider::IconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QString IconProvider::id()
{
    return u"icon"_s;
}

QUrl IconProvider::url(const QString& name, const QColor& color)
{
    return QUrl(u"image://%1/%2/%3"_s.arg(id(), QString::number(color.rgba(), 16), name));
}

QImage IconProvider::requestImage(const QString& request, QSize* size, const QSize& requestedSize)
{
    // The colour comes as alpha, red, green and blue: opaque red is "ffff0000". The name is all
    // that follows the first slash, further slashes included.
    const QColor color = QColor::fromRgba(request.section(u'/', 0, 0).toUInt(nullptr, 16));
    const QString name = QUrl::fromPercentEncoding(request.section(u'/', 1).toUtf8());

    QImage image = tinted(readAtSize(name, requestedSize), color);
    if (size != nullptr) {
        *size = image.size();
    }
    return image;
}

} // namespace vendora
