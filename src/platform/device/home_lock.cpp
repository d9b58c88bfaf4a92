#include "platform/device/home_lock.h"

#include "platform/literals.h"

#include <QDir>
#include <QLockFile>

#if __has_include(<sys/file.h>) && __has_include(<fcntl.h>) && __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#define VENDORA_HAS_FLOCK 1
#endif

#include <cerrno>
#include <utility>

namespace vendora {

HomeLock::HomeLock(const QString& home, LockKind kind)
{
    const QDir root(QDir(home).absolutePath());
    if (!QDir().mkpath(root.path())) {
        return;
    }
#ifdef VENDORA_HAS_FLOCK
    if (kind == LockKind::System) {
        holdBySystem(root.filePath(u"in-use.lock"_s));
        return;
    }
#endif
    holdByFile(root.filePath(u"in-use.pid"_s));
}

HomeLock::~HomeLock()
{
#ifdef VENDORA_HAS_FLOCK
    if (m_handle >= 0) {
        ::close(m_handle);
    }
#endif
}

void HomeLock::holdBySystem(const QString& path)
{
#ifdef VENDORA_HAS_FLOCK
    // Not inherited by the programs that the app starts, which would hold the home after it.
    constexpr mode_t kOwnerOnly = 0600;
    m_handle =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (m_handle < 0) {
        return;
    }
    if (::flock(m_handle, LOCK_EX | LOCK_NB) == 0) {
        m_state = State::Held;
        return;
    }
    m_state = errno == EWOULDBLOCK ? State::InUse : State::Failed;
    ::close(std::exchange(m_handle, -1));
#else
    Q_UNUSED(path)
#endif
}

void HomeLock::holdByFile(const QString& path)
{
    m_file = std::make_unique<QLockFile>(path);
    // Only a process that has gone lets its lock file go, however old the file is.
    m_file->setStaleLockTime(0);
    if (m_file->tryLock()) {
        m_state = State::Held;
        return;
    }
    m_state = m_file->error() == QLockFile::LockFailedError ? State::InUse : State::Failed;
}

} // namespace vendora
