#include "platform/services/desktop_services.h"

#include "platform/files/files.h"
#include "platform/literals.h"
#include "platform/net/tcp_socket.h"
#include "platform/services/mail_message.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusReply>
#include <QDesktopServices>
#include <QProcess>
#include <QSocketNotifier>

#include <sys/eventfd.h>

#include <csignal>

namespace vendora {

namespace {

QDBusMessage callScreenSaver(const QString& method, const QVariantList& arguments)
{
    constexpr int kTimeoutMs = 250;
    const QString service = u"org.freedesktop.ScreenSaver"_s;
    auto call =
        QDBusMessage::createMethodCall(service, u"/org/freedesktop/ScreenSaver"_s, service, method);
    call.setArguments(arguments);
    call.setAutoStartService(false);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, kTimeoutMs);
}

/// How long opening a file may hold the app. The desktop's helper ends at once when it hands the
/// file over or finds no program; one that is still running has started a program and waits for it.
constexpr int kOpeningPatienceMs = 1500;

} // namespace

bool DesktopServices::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

// The helper that the toolkit starts answers only whether it could start, so it is asked itself.
bool DesktopServices::openFile(const QString& path)
{
    auto* opener = new QProcess(qApp);
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->start(u"xdg-open"_s, {path});
    if (!opener->waitForStarted()) {
        delete opener;
        return false;
    }
    if (opener->waitForFinished(kOpeningPatienceMs)) {
        opener->deleteLater();
        return opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
    }
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    return true;
}

// A "mailto:" address can carry neither HTML nor attachments; an unsent message file can.
bool DesktopServices::composeMail(const MailDraft& draft)
{
    const QString path = m_draftFolder + u"/draft.eml"_s;
    return writeFile(path, unsentMessage(draft)) &&
           QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void DesktopServices::keepAwake(bool awake)
{
    if (awake && !m_sleepInhibition) {
        const QDBusReply<uint> cookie =
            callScreenSaver(u"Inhibit"_s, {QCoreApplication::applicationName(), u"Descargando"_s});
        if (cookie.isValid()) {
            m_sleepInhibition = cookie.value();
        }
    } else if (!awake && m_sleepInhibition) {
        callScreenSaver(u"UnInhibit"_s, {*m_sleepInhibition});
        m_sleepInhibition.reset();
    }
}

void DesktopServices::quit()
{
    QCoreApplication::exit();
}

void quitOnTerminationSignals()
{
    // A signal handler may do next to nothing, so it only wakes the event loop, and cuts short a
    // transfer that blocks the thread, which then returns to that loop.
    static const int wakeUp = eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] { QCoreApplication::exit(); });
    for (const int number : {SIGTERM, SIGINT}) {
        std::signal(number, [](int) {
            TcpSocket::abortAll();
            eventfd_write(wakeUp, 1);
        });
    }
}

} // namespace vendora
