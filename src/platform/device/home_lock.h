#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace vendora {

/// How a home is held: by the system's advisory lock, or by the portable lock file that the tests
/// also run and that serves where the system has no such lock.
enum class LockKind { System, Portable };

/// Holds a home for this process alone, for as long as it lives. A process that ends in any way
/// lets it go: the system drops its lock, and a later start takes over a lock file whose process is
/// gone. Taken before anything in the home is touched.
class HomeLock {
public:
    enum class State { Held, InUse, Failed };

    /// Makes the home folder when it is missing, and holds it unless another process does.
    explicit HomeLock(const QString& home, LockKind kind = LockKind::System);
    ~HomeLock();
    HomeLock(const HomeLock&) = delete;
    HomeLock& operator=(const HomeLock&) = delete;

    State state() const { return m_state; }

private:
    void holdBySystem(const QString& path);
    void holdByFile(const QString& path);

    State m_state = State::Failed;
    int m_handle = -1;
    std::unique_ptr<QLockFile> m_file;
};

} // namespace vendora
