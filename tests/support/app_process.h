#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>

namespace vendora {

/// The real executable, running headless on a given home folder.
class AppProcess {
public:
    explicit AppProcess(const QStringList& arguments, const QProcessEnvironment& more = {});
    ~AppProcess();
    Q_DISABLE_COPY_MOVE(AppProcess)

    /// False when the process ends, or a minute passes, before it has printed `text`.
    [[nodiscard]] bool waitForOutput(const QByteArray& text);
    /// Returns as soon as it prints anything more, or ends, or once `within` has passed.
    void waitForMoreOutput(std::chrono::milliseconds within);
    /// The exit code; -1 after a crash or a time-out.
    int waitForExit();

    void terminate() { m_process.terminate(); }
    qint64 processId() const { return m_process.processId(); }
    /// All that it has printed so far.
    QByteArray output();

private:
    QTemporaryDir m_runtimeFolder;
    QProcess m_process;
    QByteArray m_output;
};

} // namespace vendora
