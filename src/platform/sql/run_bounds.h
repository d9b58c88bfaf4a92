#pragma once

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

namespace vendora {

class Database;

/// What one run of SQL that came from outside may take.
struct SqlRunLimits {
    std::chrono::milliseconds time{std::chrono::seconds(60)};
    /// What SQLite's memory may grow by meanwhile, its temporary tables and sorts included.
    qint64 memoryBytes = qint64{128} << 20;
    /// What the database may grow by.
    qint64 diskBytes = qint64{1} << 30;
    /// What it must leave free on its disk, whatever `diskBytes` allows.
    qint64 leastFreeDisk = qint64{64} << 20;
    /// Asked ten times a second; true ends the run as soon as it can. Safe to call from any thread.
    bool (*stopRequested)() noexcept = nullptr;
};

/// How a bounded run stands.
enum class SqlRunEnd {
    Within,
    TookTooLong,
    TookTooMuchMemory,
    TookTooMuchDisk, ///< the database would have grown past `diskBytes`
    DiskFull,        ///< the disk had no room for it above `leastFreeDisk`
    Stopped,
};

/// Holds a connection to `SqlRunLimits` while it lives: the statement under way when a bound is
/// passed fails, and so does every one after it. Put it around the transaction of the run, and
/// call `finish` before that transaction ends. One at a time in the process, on the thread that
/// runs the statements.
class SqlRunBounds {
public:
    SqlRunBounds(Database& database, const SqlRunLimits& limits);
    ~SqlRunBounds();
    Q_DISABLE_COPY_MOVE(SqlRunBounds)

    /// After each statement: whether the run is still within its bounds, or which one it passed.
    SqlRunEnd state();

    /// Stops watching, so that the commit or rollback that follows runs unhindered; gives the
    /// final state.
    SqlRunEnd finish();

    /// Hands back to the disk the write-ahead log that a large run, or one undone, has left.
    static void releaseLog(Database& database);

private:
    void watch(std::chrono::steady_clock::time_point deadline, bool (*stopRequested)() noexcept);
    void pass(SqlRunEnd end);

    sqlite3* m_handle;
    std::atomic<SqlRunEnd> m_end{SqlRunEnd::Within};
    qint64 m_usualMaxPages = 0;
    int m_usualTempStore = 0;
    /// Whether `diskBytes`, rather than the room left on the disk, bounds the growth.
    bool m_growthBinds = true;
    bool m_watching = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_watcher;
};

/// Lets `SqlRunBounds` count SQLite's memory. Once per process, before SQLite is first used.
void countSqliteMemory();

} // namespace vendora
