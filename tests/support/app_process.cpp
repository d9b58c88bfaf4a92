/*
 * Runs the program as a child process with no screen and follows it through its output. Whatever
 * it prints is gathered in m_output, which waitForOutput() searches from the start, so text that
 * came before the call counts too.
 */
#include "support/app_process.h"

#include "platform/literals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace vendora {

AppProcess::AppProcess(const QStringList& arguments, const QProcessEnvironment& more)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"QT_QUICK_BACKEND"_s, u"software"_s);
    environment.insert(u"QT_FORCE_STDERR_LOGGING"_s, u"1"_s);
    // The tests follow the program by its traces, which a release build keeps to itself.
    environment.insert(u"QT_LOGGING_RULES"_s, u"vendora.info=true"_s);
    environment.insert(u"XDG_RUNTIME_DIR"_s, m_runtimeFolder.path());
    // Keeps the app away from the developer's own keychain.
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path=/nonexistent"_s);
    // Comes last, so the caller's values win over those above.
    environment.insert(more);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QCoreApplication::applicationDirPath() + u"/vendora"_s, arguments);
}

AppProcess::~AppProcess()
{
    m_process.kill();
    // The process must be gone before the members are destroyed, its runtime folder among them.
    m_process.waitForFinished();
}

bool AppProcess::waitForOutput(const QByteArray& text)
{
    const QDeadlineTimer deadline(1min);
    while (!output().contains(text)) {
        // One deadline serves the whole search: each wait gets only the time still left.
        if (!m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            return false;
        }
    }
    return true;
}

void AppProcess::waitForMoreOutput(std::chrono::milliseconds within)
{
    // Output that has arrived but has not been read needs no wait.
    if (m_process.bytesAvailable() == 0) {
        m_process.waitForReadyRead(static_cast<int>(within.count()));
    }
}

int AppProcess::waitForExit()
{
    // Waits for Qt's default of 30 seconds; a process still running after that also gives -1.
    m_process.waitForFinished();
    const bool exited =
        m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit;
    return exited ? m_process.exitCode() : -1;
}

QByteArray AppProcess::output()
{
    return m_output += m_process.readAll();
}

} // namespace vendora
