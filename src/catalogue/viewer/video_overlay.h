#pragma once

#include "core/screens/app_screen.h"

#include <QtQml/qqmlregistration.h>

namespace vendora {

/// `videoPlayer`: a video file over the whole screen. Only its view imports Qt Multimedia, which is
/// thus loaded with the first video.
class VideoOverlay : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(QUrl source READ source CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    using AppScreen::AppScreen;

    QUrl source() const { return QUrl::fromLocalFile(m_path); }
    QString title() const;

    /// A playing time as minutes and seconds: "1:05".
    Q_INVOKABLE static QString clockText(int milliseconds);

    Q_INVOKABLE void dismiss() { close(kClosing); }

protected:
    void onCreate() override;
    std::optional<Transition> backKeyTransition() const override { return kClosing; }

private:
    static constexpr Transition kClosing{Effect::Fade, 200ms};

    QString m_path;
};

} // namespace vendora
