#pragma once

#include <QQuickImageProvider>

namespace vendora {

/// The resource path of the image `name` ("images/logo.png") for drawing at `scale` times its size:
/// its "@2x" variant from 1.1 on and its "@4x" variant from 2.1 on, where the image has them.
QString imageResource(const QString& name, double scale);

/// Paints a resource image in one colour at the size asked for, so that no shader is needed.
class IconProvider : public QQuickImageProvider {
public:
    IconProvider();

    /// The name to register the provider under.
    static QString id();

    /// The address at which the provider serves the image `name` in `color`.
    static QUrl url(const QString& name, const QColor& color);

    QImage requestImage(const QString& request, QSize* size, const QSize& requestedSize) override;
};

} // namespace vendora
