/*
 * Runs outside SQL on a temporary write-ahead-log database under bounds of time, memory, disk and
 * a stop request, and checks which bound ends each run. A run puts its statements in one
 * transaction and commits only when the verdict is `Within`, so the row count shows whether
 * anything was kept. The stop tests share two global flags between the polling callback and a
 * helper thread, which asks for the stop once the first poll has arrived. The last test puts the
 * app's own statements under a stop guard instead of the bounds.
 */
#include "platform/literals.h"
#include "platform/sql/database.h"
#include "platform/sql/run_bounds.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace vendora {
namespace {

using namespace std::chrono_literals;

constexpr qint64 kMegabyte = qint64{1} << 20;
// Counts up from 1 without end; it is only a prefix, to be followed by a statement that reads `c`.
// Only a LIMIT in that statement, or a bound, makes it finish.
constexpr std::string_view kEndless =
    "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c) ";

// Global because the callback is a plain function with no state of its own.
std::atomic<bool> g_stop{false};
/// Set by the first question of a run under way.
std::atomic<bool> g_asked{false};

// Polled by the run while a `Stopper` thread waits, hence the atomics.
bool stopRequested() noexcept
{
    // `exchange` returns the old value, so only the first poll after a reset wakes the waiting
    // thread.
    if (!g_asked.exchange(true)) {
        g_asked.notify_all();
    }
    return g_stop.load();
}

/// Asks for the stop as soon as a run under way has asked whether to stop.
class Stopper {
public:
    Stopper()
    {
        // Both flags are cleared before the thread starts. A `g_asked` left true by an earlier run
        // would let the wait return at once and ask for the stop before this run began.
        g_stop = false;
        g_asked = false;
        m_thread = std::thread([this] {
            // Returns at once if the flag is already true, so a poll that comes before the wait is
            // not missed.
            g_asked.wait(false);
            // Taken before the stop is visible to the run, so the measured delay is not too short.
            m_stoppedAt = std::chrono::steady_clock::now();
            g_stop = true;
        });
    }

    ~Stopper()
    {
        // Joined before the flag is cleared; otherwise the thread could set it again afterwards
        // and stop a later run. The join returns only once some run has polled.
        if (m_thread.joinable()) {
            m_thread.join();
        }
        g_stop = false;
    }

    // The thread writes through `this`, so the object must stay where it is.
    Q_DISABLE_COPY_MOVE(Stopper)

    /// How long the run took to end after the stop; asked once the run has ended.
    std::chrono::milliseconds sinceTheStop()
    {
        // The join also makes `m_stoppedAt` readable without a race. It may be called once only,
        // as a joined thread cannot be joined again; the destructor checks for that.
        m_thread.join();
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - m_stoppedAt);
    }

private:
    std::thread m_thread;
    std::chrono::steady_clock::time_point m_stoppedAt;
};

/// Runs outside SQL on a database on a write-ahead log, as the app's is.
class SqlRunBoundsTest : public testing::Test {
protected:
    SqlRunBoundsTest()
    {
        m_database.open(path());
        m_database.executeOnce("PRAGMA journal_mode = WAL");
        m_database.executeOnce("CREATE TABLE t (v)");
        // The one row that stands for "nothing was kept" in the tests below.
        m_database.executeOnce("INSERT INTO t VALUES (1)");
    }

    QString path() const { return m_folder.filePath(u"test.sqlite"_s); }
    // `QFileInfo` gives 0 for a file that does not exist, so a removed log counts as an empty one.
    qint64 logSize() const { return QFileInfo(path() + u"-wal"_s).size(); }
    qint64 rows() { return m_database.value("SELECT count(*) FROM t").toInteger(); }

    /// Runs the statements in one transaction within the limits, and keeps them when they keep
    /// within.
    SqlRunEnd run(const std::vector<std::string>& statements, const SqlRunLimits& limits)
    {
        // Declared before the transaction and so destroyed after it: an uncommitted transaction
        // ends while the bounds object still exists.
        SqlRunBounds bounds(m_database, limits);
        Transaction transaction(m_database);
        for (const std::string& statement : statements) {
            // The result is ignored on purpose: a statement that fails by itself does not end the
            // run, only a passed bound does.
            m_database.executeConfined(statement);
            if (bounds.state() != SqlRunEnd::Within) {
                break;
            }
        }
        // The verdict comes before the commit. With any other verdict the transaction goes out of
        // scope uncommitted.
        const SqlRunEnd end = bounds.finish();
        if (end == SqlRunEnd::Within) {
            EXPECT_TRUE(transaction.commit());
        }
        return end;
    }

    QTemporaryDir m_folder;
    Database m_database;
};

struct BoundCase {
    const char* name;
    std::vector<std::string> statements;
    SqlRunEnd end;
};

// GoogleTest finds this by argument lookup and prints the name instead of whole statements, one of
// which is megabytes long.
void PrintTo(const BoundCase& given, std::ostream* out)
{
    *out << given.name;
}

class SqlRunBoundCaseTest : public SqlRunBoundsTest,
                            public testing::WithParamInterface<BoundCase> {};

/// Each case passes one bound: 2 s, 16 MiB of memory, 8 MiB of disk.
TEST_P(SqlRunBoundCaseTest, TheRunEndsAtTheBoundAndLeavesNothingBehind)
{
    const BoundCase& given = GetParam();
    // The SQL of the whole schema as one text, so that a table left over from a case shows as a
    // difference.
    const QString layout = m_database.value("SELECT group_concat(sql) FROM sqlite_master").toText();
    QElapsedTimer clock;
    clock.start();

    EXPECT_EQ(run(given.statements, {.time = 2s,
                                     .memoryBytes = 16 * kMegabyte,
                                     .diskBytes = 8 * kMegabyte,
                                     .stopRequested = &stopRequested}),
              given.end);
    // One second of slack over the time limit of 2 s.
    EXPECT_LT(clock.elapsed(), 3000);
    // The log may still hold the pages of the undone run, up to the disk bound, so it is released
    // before the files are measured.
    SqlRunBounds::releaseLog(m_database);

    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(m_database.value("SELECT group_concat(sql) FROM sqlite_master").toText(), layout);
    EXPECT_LT(QFileInfo(path()).size() + logSize(), 4 * kMegabyte);
    EXPECT_EQ(m_database.value("PRAGMA integrity_check").toText(), u"ok");
    // The connection is as it was: it grows, and its temporary tables lie on the disk again.
    EXPECT_TRUE(m_database.executeOnce("INSERT INTO t SELECT zeroblob(1000000) FROM "
                                       "(WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                       "FROM c LIMIT 20) SELECT i FROM c)"));
    // The insert above added 20 rows of 1,000,000 bytes, which is past the 8 MiB of the run and
    // would fail if that bound still held.
    EXPECT_EQ(m_database.value("PRAGMA temp_store").toInteger(), 0);
}

std::string endless(std::string_view rest)
{
    return std::string(kEndless).append(rest);
}

// The first row is in the text already, so the loop adds `count - 1`: 3 gives "(1),(1),(1)". For
// 500,000 rows the text is about 2 MB, well below the memory bound; it is the parsing that passes
// it.
std::string valuesOf(qint64 count)
{
    std::string statement = "INSERT INTO t VALUES (1)";
    for (qint64 i = 1; i < count; ++i) {
        statement += ",(1)";
    }
    return statement;
}

// In "HugeValuesInARow" one blob of 10,000,000 bytes would fit in 16 MiB (16,777,216); the two
// together do not.
const BoundCase kBoundCases[] = {
    {"EndlessQuery", {endless("SELECT count(*) FROM c")}, SqlRunEnd::TookTooLong},
    {"EndlessQueryAfterAGoodInsert",
     {"INSERT INTO t VALUES (2)", endless("SELECT max(i) FROM c")},
     SqlRunEnd::TookTooLong},
    {"OneHugeValue", {"SELECT zeroblob(999999999)"}, SqlRunEnd::TookTooMuchMemory},
    {"HugeValuesInARow",
     {"INSERT INTO t VALUES (1)", "SELECT randomblob(10000000), "
                                  "randomblob(10000000)"},
     SqlRunEnd::TookTooMuchMemory},
    {"EndlessDistinct", {endless("SELECT count(DISTINCT i) FROM c")}, SqlRunEnd::TookTooMuchMemory},
    {"EndlessSort", {endless("SELECT i FROM c ORDER BY random()")}, SqlRunEnd::TookTooMuchMemory},
    {"AMaterializedTableWithoutEnd",
     {"WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c), "
      "m AS MATERIALIZED (SELECT i FROM c) SELECT count(*) FROM m"},
     SqlRunEnd::TookTooMuchMemory},
    {"AStatementTooLongToParse", {valuesOf(500'000)}, SqlRunEnd::TookTooMuchMemory},
    {"EndlessInsert", {endless("INSERT INTO t SELECT i FROM c")}, SqlRunEnd::TookTooMuchDisk},
    {"LargeBlobs",
     {"INSERT INTO t VALUES (2)",
      endless("INSERT INTO t SELECT zeroblob(1000000) FROM c LIMIT 1000")},
     SqlRunEnd::TookTooMuchDisk},
    {"ManyTables",
     {[] {
         // Even an empty table takes a page. With SQLite's default of 4,096 bytes, 5,000 tables
         // come to about 20 MB, past the 8 MiB of disk.
         std::string tables;
         for (int i = 0; i < 5000; ++i) {
             tables += "CREATE TABLE x" + std::to_string(i) + " (v);";
         }
         return tables;
     }()},
     SqlRunEnd::TookTooMuchDisk},
};

// The case names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, SqlRunBoundCaseTest, testing::ValuesIn(kBoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlRunBoundsTest, WhatKeepsWithinItsBoundsRunsAsItWould)
{
    EXPECT_EQ(run({"INSERT INTO t VALUES (2)", endless("INSERT INTO t SELECT i FROM c LIMIT 1000"),
                   "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE "
                   "i < 100000) SELECT count(DISTINCT i) FROM c",
                   "SELECT zeroblob(1000000)", "CREATE TEMP TABLE m (v)", "SELECT nothing FROM t"},
                  {.time = 10s, .memoryBytes = 16 * kMegabyte, .diskBytes = 8 * kMegabyte}),
              SqlRunEnd::Within);
    // The first row, one more, and 1,000 from the limited query. The last statement names a column
    // that does not exist, and its failure undoes none of them.
    EXPECT_EQ(rows(), 1002);
}

TEST_F(SqlRunBoundsTest, AStopEndsTheRunWithinItsPoll)
{
    // Made before the run, so that its thread is there for the first poll. The time limit of 60 s
    // is far off and cannot be what ends the query.
    Stopper stopper;
    const SqlRunEnd end =
        run({endless("SELECT count(*) FROM c")}, {.time = 60s, .stopRequested = &stopRequested});

    EXPECT_EQ(end, SqlRunEnd::Stopped);
    EXPECT_LT(stopper.sinceTheStop(), 300ms);
    EXPECT_EQ(rows(), 1);
}

TEST_F(SqlRunBoundsTest, AFullDiskIsToldApartFromTheGrowthBound)
{
    // The file may not grow at all, as when its disk is full.
    m_database.executeOnce("PRAGMA max_page_count = 1");
    // SQLite does not set the cap below the present size, so the file keeps its pages but gets no
    // new one. The 100,000 bytes are far below the 8 MiB bound, which therefore cannot be the
    // cause.
    EXPECT_EQ(run({"INSERT INTO t SELECT zeroblob(100000)"}, {.diskBytes = 8 * kMegabyte}),
              SqlRunEnd::DiskFull);
    // The cap set before the run is still in force, not lifted by the run.
    EXPECT_EQ(m_database.value("PRAGMA max_page_count").toInteger(),
              m_database.value("PRAGMA page_count").toInteger());
}

TEST_F(SqlRunBoundsTest, TheLogOfALargeRunIsHandedBack)
{
    ASSERT_EQ(run({endless("INSERT INTO t SELECT zeroblob(100000) FROM c LIMIT 100")},
                  {.diskBytes = 64 * kMegabyte}),
              SqlRunEnd::Within);
    // 100 rows of 100,000 bytes make 10,000,000, more than 8 MiB (8,388,608) and within the 64 MiB
    // allowed.
    ASSERT_GT(logSize(), 8 * kMegabyte);

    SqlRunBounds::releaseLog(m_database);

    EXPECT_EQ(logSize(), 0);
    EXPECT_EQ(rows(), 101);
}

TEST_F(SqlRunBoundsTest, AStoppedStepOfTheAppsOwnIsUndoneWhole)
{
    {
        const SqlStopGuard guard(m_database, &stopRequested);
        Transaction transaction(m_database);
        ASSERT_TRUE(m_database.execute("INSERT INTO t VALUES (2)"));
        // Made after the insert, since a poll during that statement would otherwise set off the
        // stop too early.
        Stopper stopper;
        EXPECT_FALSE(m_database.execute(std::string(kEndless) + "SELECT count(*) FROM c"));
        EXPECT_LT(stopper.sinceTheStop(), 500ms);
        EXPECT_TRUE(m_database.stopRequested());
        // Short or not, nothing more of the transaction runs, and it is not kept.
        EXPECT_FALSE(m_database.execute("INSERT INTO t VALUES (3)"));
        EXPECT_FALSE(transaction.commit());
        // Outside a transaction a short statement still runs; a long one ends at once.
        EXPECT_EQ(rows(), 1);
        QElapsedTimer clock;
        clock.start();
        // `stopper` is still alive, so the flag is still set and the endless query ends at its
        // first polls.
        EXPECT_FALSE(m_database.execute(std::string(kEndless) + "SELECT count(*) FROM c"));
        EXPECT_LT(clock.elapsed(), 100);
    }
    // The guard gone, the stop asked no longer reaches the connection.
    EXPECT_FALSE(m_database.stopRequested());
    {
        Transaction transaction(m_database);
        EXPECT_TRUE(m_database.execute(std::string(kEndless) +
                                       "INSERT INTO t SELECT i FROM c LIMIT 10000"));
        EXPECT_TRUE(transaction.commit());
    }
    // The first row and the 10,000 just committed; neither insert of the stopped transaction is
    // among them.
    EXPECT_EQ(rows(), 10001);
    g_stop = false;
}

} // namespace
} // namespace vendora
