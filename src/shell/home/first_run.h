#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vendora {

struct MyApp;

/// What a new user meets on the home screen: the privacy prompt, the offer to log in, and the tour
/// of the toolbar.
class FirstRun : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the home screen")
    Q_PROPERTY(bool running READ isRunning NOTIFY changed)
    Q_PROPERTY(bool touring READ isTouring NOTIFY changed)
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    FirstRun(MyApp& myapp, std::function<void()> openLogin);

    /// Does nothing once the privacy policy has been accepted.
    void begin();
    /// Starts the tour when it was waiting for the login overlay to close.
    void resumeAfterLogin();

    /// From the privacy prompt to the end of the tour; the toolbar ignores taps meanwhile.
    bool isRunning() const { return m_phase != Phase::Over; }
    bool isTouring() const { return m_phase == Phase::Touring; }
    /// From 0: the welcome, and then one for each button that the tour shows.
    int step() const { return m_step; }
    static int stepCount();
    QString text() const;

    Q_INVOKABLE void next();

signals:
    void changed();

private:
    enum class Phase { Asking, LoggingIn, Touring, Over };

    void askAboutPrivacy();
    void readPolicy();
    void acceptPolicy();
    void offerLogin();
    void enter(Phase phase);

    MyApp& myapp;
    std::function<void()> m_openLogin;
    Phase m_phase = Phase::Over;
    int m_step = 0;
};

} // namespace vendora
