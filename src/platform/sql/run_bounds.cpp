/*
 * Holds a run of SQL to limits on memory, disk and time. Allocator wrappers refuse memory growth
 * past a limit, a cap on the main database's pages refuses disk growth, and a watcher thread
 * interrupts the connection at the deadline or on a stop request. `state` turns the first two
 * refusals into an end, the watcher records its own, and the first one recorded stays. The memory
 * counters belong to the process, not to one connection.
 */
#include "platform/sql/run_bounds.h"

#include "platform/literals.h"
#include "platform/sql/database.h"

#include <QFileInfo>
#include <QStorageInfo>

#include <sqlite3.h>

#include <algorithm>
#include <string>

namespace vendora {
namespace {

using namespace std::chrono_literals;

constexpr auto kWatchInterval = 100ms;
/// A log smaller than this is left for the next checkpoint to reuse.
constexpr qint64 kLogKept = qint64{4} << 20;

// SQLite's own allocator, and what its memory has grown by since the bounded run began. Counted
// only during such a run, so that the app's usual statements pay one relaxed load.
sqlite3_mem_methods g_system{};
std::atomic<bool> g_installed{false};
std::atomic<bool> g_counting{false};
// A net change: it drops below zero when the run frees blocks that were allocated before it.
std::atomic<qint64> g_grown{0};
std::atomic<qint64> g_most{0};
std::atomic<bool> g_refused{false};

// With 120 MiB grown and a limit of 128 MiB, a request for 8 MiB passes and one byte more is
// refused. The refusal stays noted for `state` even if SQLite recovers from it.
bool mayGrow(qint64 bytes)
{
    if (g_grown.load(std::memory_order_relaxed) + bytes <= g_most.load(std::memory_order_relaxed)) {
        return true;
    }
    g_refused.store(true, std::memory_order_relaxed);
    return false;
}

void* countedMalloc(int size)
{
    if (!g_counting.load(std::memory_order_relaxed)) {
        return g_system.xMalloc(size);
    }
    if (!mayGrow(size)) {
        return nullptr;
    }
    void* block = g_system.xMalloc(size);
    if (block != nullptr) {
        g_grown.fetch_add(g_system.xSize(block), std::memory_order_relaxed);
    }
    return block;
}

void countedFree(void* block)
{
    if (block != nullptr && g_counting.load(std::memory_order_relaxed)) {
        g_grown.fetch_sub(g_system.xSize(block), std::memory_order_relaxed);
    }
    g_system.xFree(block);
}

void* countedRealloc(void* block, int size)
{
    if (!g_counting.load(std::memory_order_relaxed)) {
        return g_system.xRealloc(block, size);
    }
    // Read before the call, since `xRealloc` may free the old block. Growing from 1000 to 1500
    // bytes asks for 500 only; shrinking is never refused.
    const qint64 before = block == nullptr ? 0 : g_system.xSize(block);
    if (size > before && !mayGrow(size - before)) {
        return nullptr;
    }
    void* moved = g_system.xRealloc(block, size);
    if (moved != nullptr) {
        g_grown.fetch_add(g_system.xSize(moved) - before, std::memory_order_relaxed);
    }
    return moved;
}

int systemSize(void* block)
{
    return g_system.xSize(block);
}

int systemRoundup(int size)
{
    return g_system.xRoundup(size);
}

int systemInit(void* data)
{
    return g_system.xInit(data);
}

void systemShutdown(void* data)
{
    g_system.xShutdown(data);
}

/// The first column of the first row; -1 when there is none.
qint64 valueOf(sqlite3* handle, const char* sql)
{
    // Stays null when preparing fails, and finalizing null does nothing.
    sqlite3_stmt* statement = nullptr;
    qint64 value = -1;
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    return value;
}

void run(sqlite3* handle, const std::string& sql)
{
    sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr);
}

QString mainFile(sqlite3* handle)
{
    const char* path = sqlite3_db_filename(handle, "main");
    return path == nullptr ? QString() : QString::fromUtf8(path);
}

qint64 freeDisk(const QString& file)
{
    return QStorageInfo(QFileInfo(file).absolutePath()).bytesAvailable();
}

} // namespace

// SQLite accepts these settings only before it is initialized. A second pass would fetch the
// counting methods as `g_system` and make them call themselves without end, which `g_installed`
// prevents.
void countSqliteMemory()
{
    if (g_installed.load() || sqlite3_config(SQLITE_CONFIG_GETMALLOC, &g_system) != SQLITE_OK) {
        return;
    }
    const sqlite3_mem_methods counted{countedMalloc,  countedFree,      countedRealloc,
                                      systemSize,     systemRoundup,    systemInit,
                                      systemShutdown, g_system.pAppData};
    // SQLite keeps a copy.
    g_installed.store(sqlite3_config(SQLITE_CONFIG_MALLOC, &counted) == SQLITE_OK);
}

SqlRunBounds::SqlRunBounds(Database& database, const SqlRunLimits& limits)
    : m_handle(database.handle())
{
    if (m_handle == nullptr) {
        return;
    }
    // Sorts and temporary tables then count as memory, and take no disk that the page count
    // below would not see.
    m_usualTempStore = static_cast<int>(valueOf(m_handle, "PRAGMA temp_store"));
    run(m_handle, "PRAGMA temp_store = MEMORY");

    // On a write-ahead log the pages are written twice, to the log and then to the file.
    const QString file = mainFile(m_handle);
    // With 1064 MiB free and 64 MiB to leave, the room is 500 MiB. Against a `diskBytes` of 1024
    // MiB the room wins: with pages of 4096 bytes the file may gain 128000 pages, and running out
    // counts as `DiskFull`.
    const qint64 room =
        file.isEmpty() ? limits.diskBytes : (freeDisk(file) - limits.leastFreeDisk) / 2;
    const qint64 growth = std::max<qint64>(0, std::min(limits.diskBytes, room));
    m_usualMaxPages = valueOf(m_handle, "PRAGMA main.max_page_count");
    // `valueOf` gives -1 on failure, so the floor of 1 keeps the division below valid.
    const qint64 pageSize = std::max<qint64>(1, valueOf(m_handle, "PRAGMA main.page_size"));
    const qint64 mostPages = valueOf(m_handle, "PRAGMA main.page_count") + growth / pageSize;
    m_growthBinds = limits.diskBytes <= room && mostPages < m_usualMaxPages;
    run(m_handle,
        "PRAGMA main.max_page_count = " + std::to_string(std::min(mostPages, m_usualMaxPages)));

    g_grown.store(0);
    g_most.store(limits.memoryBytes);
    g_refused.store(false);
    g_counting.store(g_installed.load());

    // Set before the thread starts, or `watch` could find it false and return at once.
    m_watching = true;
    m_watcher = std::thread([this, deadline = std::chrono::steady_clock::now() + limits.time,
                             stop = limits.stopRequested] { watch(deadline, stop); });
}

SqlRunBounds::~SqlRunBounds()
{
    // The watcher must be gone first, as its interrupts could fail the statements that restore the
    // settings. A second `finish` does no harm.
    finish();
    if (m_handle == nullptr) {
        return;
    }
    run(m_handle, "PRAGMA main.max_page_count = " + std::to_string(m_usualMaxPages));
    // What the run left in temporary tables goes with this.
    run(m_handle, "PRAGMA temp_store = " + std::to_string(m_usualTempStore));
}

// The error code is that of the connection's latest call, so ask before another statement replaces
// it.
SqlRunEnd SqlRunBounds::state()
{
    if (m_end.load() == SqlRunEnd::Within && m_handle != nullptr) {
        if (g_refused.load()) {
            pass(SqlRunEnd::TookTooMuchMemory);
        } else if ((sqlite3_errcode(m_handle) & 0xff) == SQLITE_FULL) {
            pass(m_growthBinds ? SqlRunEnd::TookTooMuchDisk : SqlRunEnd::DiskFull);
        }
    }
    return m_end.load();
}

// Joining ensures that no interrupt comes after the return. Memory is no longer counted from here,
// but the page cap holds until the destructor.
SqlRunEnd SqlRunBounds::finish()
{
    const SqlRunEnd end = state();
    {
        const std::scoped_lock lock(m_mutex);
        m_watching = false;
    }
    m_wake.notify_all();
    if (m_watcher.joinable()) {
        m_watcher.join();
    }
    g_counting.store(false);
    return end;
}

void SqlRunBounds::releaseLog(Database& database)
{
    sqlite3* handle = database.handle();
    if (handle == nullptr) {
        return;
    }
    const QString file = mainFile(handle);
    // A missing log has size 0 and is left alone.
    if (!file.isEmpty() && QFileInfo(file + u"-wal"_s).size() > kLogKept) {
        run(handle, "PRAGMA main.wal_checkpoint(TRUNCATE)");
    }
}

void SqlRunBounds::watch(std::chrono::steady_clock::time_point deadline,
                         bool (*stopRequested)() noexcept)
{
    std::unique_lock lock(m_mutex);
    while (m_watching) {
        m_wake.wait_for(lock, kWatchInterval);
        // Checked again after the wait, with the mutex held through the interrupt, so that none is
        // sent once `finish` has cleared the flag.
        if (!m_watching) {
            break;
        }
        if (stopRequested != nullptr && stopRequested()) {
            pass(SqlRunEnd::Stopped);
        } else if (std::chrono::steady_clock::now() >= deadline) {
            pass(SqlRunEnd::TookTooLong);
        }
        // Also the statements after the one under way, and a parse, which SQLite checks too.
        if (m_end.load() != SqlRunEnd::Within) {
            sqlite3_interrupt(m_handle);
        }
    }
}

// Replaces `Within` only: a stop asked for after `TookTooLong` changes nothing.
void SqlRunBounds::pass(SqlRunEnd end)
{
    SqlRunEnd within = SqlRunEnd::Within;
    m_end.compare_exchange_strong(within, end);
}

} // namespace vendora
