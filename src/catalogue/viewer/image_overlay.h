#pragma once

#include "catalogue/viewer/picture_gesture.h"
#include "core/screens/app_screen.h"

#include <QMatrix4x4>
#include <QtQml/qqmlregistration.h>

namespace vendora {

/// `imgView`: one picture of an article over the whole screen, to move, zoom and turn. A tap closes
/// it. Positions are in window coordinates.
class ImageOverlay : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(QUrl picture READ picture CONSTANT)
    Q_PROPERTY(QMatrix4x4 placement READ placement NOTIFY moved)

public:
    using AppScreen::AppScreen;

    QUrl picture() const { return m_picture; }
    QMatrix4x4 placement() const { return m_gesture.placement(); }

    /// Where the picture lies in a window of that size before it is moved; empty without one.
    Q_INVOKABLE QRectF restingFrame(double width, double height) const;

    Q_INVOKABLE void press(int finger, QPointF position) { m_gesture.press(finger, position); }
    Q_INVOKABLE void move(int finger, QPointF position);
    Q_INVOKABLE void lift(int finger, QPointF position);
    Q_INVOKABLE void dismiss() { close(kClosing); }

signals:
    void moved();

protected:
    void onCreate() override;
    std::optional<Transition> backKeyTransition() const override { return kClosing; }

private:
    static constexpr Transition kClosing{Effect::ZoomFade, 300ms};

    QUrl m_picture;
    QSizeF m_pixels;
    double m_enlargement = 1;
    PictureGesture m_gesture;
};

} // namespace vendora
