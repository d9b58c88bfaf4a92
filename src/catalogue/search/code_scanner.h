#pragma once

#include "platform/platform.h"

#include <QImage>
#include <QtQml/qqmlregistration.h>

namespace vendora {

/// Reads one code from the camera's frames or, without a camera, from a picture that the user
/// picks.
class CodeScanner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the search panel")
    Q_PROPERTY(State state READ state NOTIFY stateChanged)

public:
    enum State { Closed, Filming, AwaitingPicture, PictureUnreadable };
    Q_ENUM(State)

    explicit CodeScanner(Platform& platform) : m_platform(platform) {}

    State state() const { return m_state; }

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();

    /// Answers `frameWanted`.
    Q_INVOKABLE void readFrame(const QImage& frame);
    /// The camera cannot be used after all.
    Q_INVOKABLE void giveUpCamera();
    Q_INVOKABLE void pickPicture();

signals:
    void stateChanged();
    void frameWanted();
    /// The scanner has closed by then.
    void codeRead(const QString& text);

private:
    void setState(State state);
    /// Whether the picture held a code.
    bool read(const QImage& picture);

    Platform& m_platform;
    State m_state = Closed;
    std::unique_ptr<Timer> m_frameTimer;
};

} // namespace vendora
