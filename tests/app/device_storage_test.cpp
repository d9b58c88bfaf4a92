/*
 * Runs the app as a separate process on a disk that is too small or a database that cannot be
 * read, and checks what it prints and what it leaves stored. `startOnce` is one run from start to
 * exit, after which the tests open the database themselves. Small disks are memory filesystems
 * mounted in a temporary folder; read errors come from a library preloaded into the app.
 */
#include "platform/files/files.h"
#include "platform/sql/database.h"
#include "support/app_process.h"
#include "support/sample_back_office.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>

#include <gmock/gmock.h>

namespace vendora {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr auto kSessionStarted = "Session started";
constexpr auto kSessionRefused = "Session not started: the device's database fails";
constexpr auto kNoRoom = "The sync archive cannot be installed: the disk is full";

/// The real app on a home of its own, against the sample back office.
class DeviceStorageTest : public testing::Test {
protected:
    QString home() const { return m_folder.filePath(u"disk/home"_s); }
    QString database() const { return home() + u"/temporary/database/tramalux.sqlite"_s; }

    /// Starts the app until its session has started, or has been refused, and gives what it
    /// printed.
    std::string startOnce(const char* awaited, const QProcessEnvironment& environment = {})
    {
        AppProcess app({u"--home"_s, home(), u"--config"_s, m_office.configFile()}, environment);
        // ASSERT cannot be used in a function that returns a value; with EXPECT the app is also
        // terminated after a failed wait.
        EXPECT_TRUE(app.waitForOutput(awaited)) << app.output().toStdString();
        app.terminate();
        EXPECT_EQ(app.waitForExit(), 0);
        return app.output().toStdString();
    }

    /// 0 where there is no database.
    qint64 articles() const
    {
        if (!QFile::exists(database())) {
            return 0;
        }
        Database stored;
        stored.open(database());
        return stored.value("SELECT count(*) FROM articles").toInteger();
    }

    /// Mounts a filesystem of `size` in memory where the home goes; false where this may not.
    bool mountDisk(const QString& size)
    {
        // The mount point has to exist first. An exit code other than 0 gives false, on which the
        // test is skipped.
        QDir().mkpath(m_folder.filePath(u"disk"_s));
        m_mounted = QProcess::execute(u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size="_s + size,
                                                   u"tmpfs"_s, m_folder.filePath(u"disk"_s)}) == 0;
        return m_mounted;
    }

    bool resizeDisk(const QString& size)
    {
        // A remount changes the limit but keeps the files, so the second start finds what the
        // first one left.
        return QProcess::execute(u"mount"_s, {u"-o"_s, u"remount,size="_s + size,
                                              m_folder.filePath(u"disk"_s)}) == 0;
    }

    ~DeviceStorageTest() override
    {
        // This runs before `m_folder` is destroyed and removes its files, so the disk is detached
        // by then. The lazy unmount does not fail when something still uses the disk.
        if (m_mounted) {
            QProcess::execute(u"umount"_s, {u"-l"_s, m_folder.filePath(u"disk"_s)});
        }
    }

private:
    SampleBackOffice m_office;
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

/// A disk, and what a first start on it says.
struct SmallDisk {
    // Goes into the mount option as it is and also names the test, so it may hold just letters,
    // digits and underscores.
    const char* size;
    const char* said;
};

class SmallDiskTest : public DeviceStorageTest, public testing::WithParamInterface<SmallDisk> {};

TEST_P(SmallDiskTest, AFirstStartSaysSoAndOnceTheDiskHasRoomAStartMakesTheDatabaseAndSyncs)
{
    if (!mountDisk(QString::fromUtf8(GetParam().size))) {
        GTEST_SKIP() << "mounting a small disk needs the right to mount";
    }
    const std::string first = startOnce(GetParam().said);
    // A query on tables that were never made would print this, so its absence shows that the start
    // did not go on without them.
    EXPECT_THAT(first, Not(HasSubstr("no such table")));
    EXPECT_EQ(articles(), 0);

    ASSERT_TRUE(resizeDisk(u"256m"_s));
    const std::string started = startOnce(kSessionStarted);
    EXPECT_THAT(started, Not(HasSubstr(kSessionRefused)));
    EXPECT_GT(articles(), 0);
}

// On the smallest disks the database cannot be made; on the largest it can, but not the catalogue.
INSTANTIATE_TEST_SUITE_P(Sizes, SmallDiskTest,
                         testing::Values(SmallDisk{"256k", kSessionRefused},
                                         SmallDisk{"512k", kSessionRefused},
                                         SmallDisk{"1m", kNoRoom}),
                         [](const auto& info) { return std::string(info.param.size); });

/// A home that has synced, with a cart of twelve bottles.
class FailingDatabaseTest : public DeviceStorageTest {
protected:
    void SetUp() override
    {
        startOnce(kSessionStarted);
        Database stored;
        ASSERT_TRUE(stored.open(database()));
        ASSERT_TRUE(stored.execute(
            "INSERT INTO LinVentaTemp (num_pedido, num_producto, Cantidad) VALUES (?, 'A1', 12)",
            {20260101000000}));
        // Closed first, so that this connection no longer has the file open when its bytes are
        // kept.
        stored.close();
        m_sound = readFile(database()).value();
    }

    QByteArray m_sound;
};

TEST_F(FailingDatabaseTest, AStartWhoseDatabaseCannotBeReadOrIsDamagedSaysSoAndWritesNothing)
{
    const struct {
        const char* name;
        const char* readsFailFrom; ///< "" when they do not
        qint64 damagedFrom;        ///< the first byte overwritten, -1 for none
    } cases[] = {{"every read fails", "1", -1},
                 {"reads fail from the fifth", "5", -1},
                 {"reads fail from the twentieth", "20", -1},
                 {"its second and third pages are overwritten", "", 4096}};
    for (const auto& given : cases) {
        SCOPED_TRACE(given.name);
        QByteArray stored = m_sound;
        if (given.damagedFrom >= 0) {
            // Overwrites bytes 4096 to 12287, which are pages two and three at 4096 bytes a page.
            // The length stays the same, and the first page with the file's header stays whole.
            stored.replace(given.damagedFrom, 2 * 4096, QByteArray(2 * 4096, '\x5a'));
        }
        ASSERT_TRUE(writeFile(database(), stored));
        // Left empty for the damaged file, which needs no failing reads.
        QProcessEnvironment failing;
        if (*given.readsFailFrom != 0) {
            // The library lies beside the test program and is told through two variables which
            // file's reads fail, and from which read on.
            failing.insert(u"LD_PRELOAD"_s,
                           QCoreApplication::applicationDirPath() + u"/libfaults.so"_s);
            failing.insert(u"VENDORA_READ_EIO"_s, u"tramalux.sqlite"_s);
            failing.insert(u"VENDORA_READ_EIO_FROM"_s, QString::fromUtf8(given.readsFailFrom));
        }

        const std::string output = startOnce(kSessionRefused, failing);
        EXPECT_THAT(output, Not(HasSubstr(kSessionStarted)));
        // Equal bytes show that the refused start neither repaired nor rewrote the file.
        EXPECT_EQ(readFile(database()), stored);
    }

    // The same bytes without a fault must start a session and still hold the twelve bottles, so
    // the refusals above came from the faults.
    ASSERT_TRUE(writeFile(database(), m_sound));
    startOnce(kSessionStarted);
    Database sound;
    ASSERT_TRUE(sound.open(database()));
    EXPECT_EQ(sound.value("SELECT Cantidad FROM LinVentaTemp"), 12.0);
}

} // namespace
} // namespace vendora
