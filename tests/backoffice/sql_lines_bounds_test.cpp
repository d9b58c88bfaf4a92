/*
 * Runs files of SQL lines through ImportarSincro under small limits of time, memory and disk, and
 * checks that a file which passes one of them is refused and leaves the database as it was. What
 * outlasts an import is tied to the content: files in the data directory hold the digests of
 * refused files and the time that interrupted ones have used. The same bytes are therefore judged
 * by their past, while other lines start afresh.
 */
#include "back_office_fixture.h"
#include "backoffice/sync/archives.h"
#include "backoffice/sync/refused_lines.h"
#include "backoffice/sync/sql_lines.h"
#include "platform/files/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace vendora {
namespace {

using testing::ElementsAre;

/// The bounds of a run, as the import of the SQL-lines file applies them.
class SqlLinesBoundsTest : public testing::Test {
protected:
    SqlLinesBoundsTest()
    {
        app.sql("CREATE TABLE t (v); INSERT INTO t VALUES (1)");
        QDir().mkpath(syncInbox(myapp()));
        // Counted in seconds: the second test sets 30 and treats 29900 milliseconds as almost all
        // of it.
        myapp().settings.SqlLinesRunTimeout = 1;
        myapp().settings.maxSqlLinesMemoryMB = 16;
        myapp().settings.maxSqlLinesDiskMB = 8;
    }

    MyApp& myapp() { return app.myapp(); }
    QStringList rows(std::string_view query) { return rowsOf(myapp().dbConn, query); }

    ImportOutcome import(const QByteArray& lines)
    {
        EXPECT_TRUE(writeFile(inboxPath(myapp(), kSqlLinesFile), lines));
        const ImportOutcome outcome = ImportarSincro(myapp());
        EXPECT_FALSE(QFile::exists(inboxPath(myapp(), kSqlLinesFile)));
        return outcome;
    }

    TestApp app;
};

TEST_F(SqlLinesBoundsTest, AFileThatPassesABoundIsUndoneAndNotRunAgain)
{
    const QByteArray endless = "SELECT count(*) FROM (WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL "
                               "SELECT i+1 FROM c) SELECT i FROM c);\n";
    // Each file opens with an insert that works, so a missing rollback would show as a 2, 3 or 4
    // in t. The rest passes one bound each: a recursion without end the second of time, a value of
    // nearly 1 GB the 16 MB of memory, and 100 rows of 1,000,000 bytes the 8 MB of disk.
    const QByteArray files[] = {
        "INSERT INTO t VALUES (2)\n" + endless,
        "INSERT INTO t VALUES (3)\nSELECT zeroblob(999999999)\n",
        "INSERT INTO t VALUES (4)\nINSERT INTO t SELECT zeroblob(1000000) FROM (WITH RECURSIVE "
        "c(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM c LIMIT 100) SELECT i FROM c)\n",
    };
    for (const QByteArray& lines : files) {
        SCOPED_TRACE(lines.left(25).toStdString());
        EXPECT_EQ(import(lines), ImportOutcome::Refused);
        EXPECT_THAT(rows("SELECT v FROM t"), ElementsAre("1"));

        // Running the endless file again would take its full second, so half a second tells a
        // remembered refusal from a new run.
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(import(lines), ImportOutcome::Refused);
        EXPECT_LT(clock.elapsed(), 500) << "it ran again";
        EXPECT_THAT(rows("SELECT v FROM t"), ElementsAre("1"));
    }

    EXPECT_EQ(import("INSERT INTO t VALUES (5)\n"), ImportOutcome::Imported);
    EXPECT_THAT(rows("SELECT v FROM t"), ElementsAre("1", "5"));
}

TEST_F(SqlLinesBoundsTest, RunsThatTheAppsEndCutShortCountTowardsTheBound)
{
    myapp().settings.SqlLinesRunTimeout = 30;
    const auto digestOf = [](const QByteArray& lines) {
        return QCryptographicHash::hash(lines, QCryptographicHash::Sha256).toHex();
    };
    const QByteArray endless = "INSERT INTO t VALUES (2)\nSELECT count(*) FROM (WITH RECURSIVE "
                               "c(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM c) SELECT i FROM c);\n";
    // This would take almost no time to run, so its refusal can only come from the 30000
    // milliseconds already counted against its digest.
    const QByteArray spent = "INSERT INTO t VALUES (3)\n";
    const QByteArray timeLeft = "INSERT INTO t VALUES (4)\n";
    // Earlier starts ended during runs of each, after so many milliseconds in all.
    ASSERT_TRUE(writeFile(myapp().dataPath(kStoppedLinesFile), digestOf(endless) + " 29900\n" +
                                                                   digestOf(spent) + " 30000\n" +
                                                                   digestOf(timeLeft) + " 1000\n"));

    QElapsedTimer clock;
    clock.start();
    // 30000 - 29900 leaves this file 100 milliseconds before it is stopped.
    EXPECT_EQ(import(endless), ImportOutcome::Refused);
    EXPECT_LT(clock.elapsed(), 15'000) << "it ran for the whole of its time";
    EXPECT_EQ(import(spent), ImportOutcome::Refused);
    EXPECT_THAT(rows("SELECT v FROM t"), ElementsAre("1"));
    const QByteArray refused = readFile(myapp().dataPath(kRefusedLinesFile)).value_or("");
    EXPECT_TRUE(refused.contains(digestOf(endless)) && refused.contains(digestOf(spent)));

    EXPECT_EQ(import(timeLeft), ImportOutcome::Imported);
    EXPECT_THAT(rows("SELECT v FROM t"), ElementsAre("1", "4"));
}

} // namespace
} // namespace vendora
