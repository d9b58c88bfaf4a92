/*
 * Runs the download planner against a sample back office and checks which archives are due by
 * their stamps, how they are fetched and imported, and what downloaded content must not do to the
 * app's own files, tables and cart. A typical test publishes an archive, makes it due, lets
 * runPlanner work through the queue, and then looks at the transfers, the database and the stamps
 * on the device. The order matters: a stamp has to be forgotten or overwritten before the run, or
 * an archive already installed is not fetched again.
 */
#include "back_office_fixture.h"
#include "backoffice/sync/download_plan.h"
#include "backoffice/sync/planner.h"
#include "backoffice/sync/sql_lines.h"
#include "core/device/device_files.h"
#include "platform/files/files.h"
#include "pricing/cart.h"

#include <QDir>

namespace vendora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const QString kSyncPath = u"users/1001/VENDORA2.zip"_s;
// Travels in an archive as the content of BrelvantaPC.dll. The query below returns LINE if it was
// run and its row kept, and nothing otherwise.
constexpr auto kVoucherLine = "INSERT INTO VALORES (CODIGO) VALUES ('LINE')\r\n";
constexpr auto kVoucherQuery = "SELECT CODIGO FROM VALORES WHERE CODIGO = 'LINE'";

// The constructor only names the user. Tests that work with a cart call logIn themselves.
class PlannerTest : public BackOfficeTest {
protected:
    PlannerTest() { myapp().usuario = sample::kPlain.code; }

    // The work goes on after DescargarSN returns, so expectations hold only once the queue has
    // been waited for.
    void runPlanner()
    {
        DescargarSN(myapp(), [this] { ++reloads; });
        waitForQueue();
    }

    // Read anew from the device on each call, so it shows what has been saved up to that moment.
    QString syncStamp() { return readDeviceStamps(myapp())[StampLine::Sync]; }
    bool onDevice(const QString& name) { return fileExists(name, myapp().directoriCache); }

    int reloads = 0;
};

TEST_F(PlannerTest, AnArchiveIsDueWhenItsStampIsNewerOrTheSyncStampIsInDoubt)
{
    struct Case {
        const char* device; ///< user, sync, highlights, destacados, categorias
        const char* remote; ///< sync, categorias, destacados, highlights
        // One place each for sync, categorias, destacados and highlights, with a dash where
        // nothing is due.
        const char* due;
    };
    // The lists differ in order, so 5 6 7 8 on the device equals 5 8 7 6 on the server. In the
    // second row sync goes from 5 to 10, compared as numbers, since as text 10 would sort before
    // 5. In the third, "0000000005 9" counts as 5. Another user's list, or a sync stamp unreadable
    // on either side, makes the sync archive due. An unreadable picture stamp on the server does
    // not make its archive due, while one missing on the device counts as older than 1.
    for (const auto& [device, remote, due] : {
             Case{"1001\n5\n6\n7\n8\n", "5\n8\n7\n6\n99\n", "----"},
             Case{"1001\n5\n6\n7\n8\n", "10\r\n8\r\n8\r\n6\r\n", "S-D-"},
             Case{"1001\n5\n6\n7\n8\n", "0000000005 9\n9\n7\n7", "-C-H"},
             Case{"1002\n5\n6\n7\n8\n", "5\n8\n7\n6\n", "S---"},
             Case{"1001\n5\n6\n7\n8\n", "soon\nlater\n\n", "S---"},
             Case{"1001\nx\n\n", "0\n1\n0\n1\n", "SC-H"},
         }) {
        writeFile(myapp().dataPath(u"devicefileinfo.txt"_s), device);
        writeFile(office.ftpPath(u"users/1001/fileinfo.dll"_s), remote);

        ASSERT_TRUE(planDownloads(myapp()));

        const DownloadFlags& flags = myapp().downloads;
        EXPECT_EQ((std::string{flags.downSincro ? 'S' : '-', flags.downCat ? 'C' : '-',
                               flags.downDes ? 'D' : '-', flags.downHig ? 'H' : '-'}),
                  due)
            << remote;
    }
}

TEST_F(PlannerTest, InstallsWhatIsDueOnceAndFallsBackToTheRootForPictures)
{
    // Only destacados.zip gets a copy in the user's folder, so it is the one picture archive that
    // needs no second request at the root.
    publishArchive(u"users/1001/destacados.zip"_s, {{u"own.jpg"_s, "picture"}});

    // Starts a run and leaves it in the queue, so the call inside runPlanner meets it and is
    // dropped without calling back.
    DescargarSN(myapp());
    EXPECT_TRUE(myapp().downloads.downloading);
    EXPECT_TRUE(app.device.system.awake);
    runPlanner();

    EXPECT_EQ(reloads, 0) << "a run that meets a queue is skipped";
    EXPECT_THAT(newTransfers(),
                ElementsAre("RETR users/1001/fileinfo.dll", "RETR users/1001/VENDORA2.zip",
                            "RETR users/1001/categorias.zip", "RETR categorias.zip",
                            "RETR users/1001/destacados.zip", "RETR users/1001/highlights.zip",
                            "RETR highlights.zip"));
    EXPECT_EQ(myapp().dbCliente.nom_comercial, sample::kPlain.name);
    EXPECT_FALSE(myapp().dbArticles.empty());
    EXPECT_EQ(myapp().dbRecibos.size(), 3U);
    EXPECT_TRUE(onDevice(u"destacados/own.jpg"_s));
    EXPECT_EQ(readFile(myapp().dataPath(u"VENDORA2.txt"_s)), "   ");
    EXPECT_THAT(QDir(myapp().directoriCache).entryList({u"*.zip"_s, u"*.sqlite"_s, u"*.dll"_s}),
                IsEmpty());
    EXPECT_FALSE(myapp().downloads.downloading);
    EXPECT_FALSE(app.device.system.awake);

    // The stamps were saved by the first run, so the second one asks for the list and finds
    // nothing due.
    runPlanner();
    EXPECT_THAT(newTransfers(), ElementsAre("RETR users/1001/fileinfo.dll"));
}

// With no list to compare, the picture archives are left alone. The downloading flag must fall
// even though nothing arrived.
TEST_F(PlannerTest, WithoutAStampListOnlyTheSyncArchiveIsTriedTwice)
{
    QFile::remove(office.ftpPath(u"users/1001/fileinfo.dll"_s));
    QFile::remove(office.ftpPath(kSyncPath));

    runPlanner();

    EXPECT_THAT(newTransfers(),
                ElementsAre("RETR users/1001/fileinfo.dll", "RETR users/1001/VENDORA2.zip",
                            "RETR users/1001/VENDORA2.zip"));
    EXPECT_FALSE(myapp().downloads.downloading);
}

TEST_F(PlannerTest, ABadSyncArchiveStaysDueEvenAfterPicturesHaveArrived)
{
    // The list belongs to user 1002, so the sync archive is due however high its stamp is, and the
    // zeros make the picture archives due as well.
    writeFile(myapp().dataPath(u"devicefileinfo.txt"_s), "1002\n9999999999\n0\n0\n0\n");
    const QByteArray encrypted = readFile(office.ftpPath(kSyncPath)).value_or("");

    // Half an archive cannot be installed, yet the pictures of the same run arrive and get their
    // stamps.
    writeFile(office.ftpPath(kSyncPath), encrypted.left(encrypted.size() / 2));
    runPlanner();
    EXPECT_NE(readDeviceStamps(myapp())[StampLine::Highlights], "0");

    // This archive opens, but its database is none. The SQL line packed with it must then not run
    // either, nor stay on the device.
    publishArchive(kSyncPath,
                   {{u"tramalux.sqlite"_s, "no database"}, {u"BrelvantaPC.dll"_s, kVoucherLine}});
    runPlanner();
    EXPECT_THAT(rows(kVoucherQuery), IsEmpty());
    EXPECT_FALSE(onDevice(kSqlLinesFile));
    EXPECT_EQ(reloads, 0);
    // A sync database that is none is the archive's own fault: it is refused, and not due again
    // until the back office publishes another.
    EXPECT_NE(syncStamp(), "9999999999");

    // Puts back the good archive and the doubtful stamps. Of the three runs only this last one
    // reports a reload.
    writeFile(office.ftpPath(kSyncPath), encrypted);
    writeFile(myapp().dataPath(u"devicefileinfo.txt"_s), "1002\n9999999999\n0\n0\n0\n");
    runPlanner();
    EXPECT_EQ(reloads, 1);
}

TEST_F(PlannerTest, AnArchiveCannotReplaceTheAppsOwnFilesNorReviveAnOldPayload)
{
    SetLastUser(myapp(), u"1001"_s);
    // A payload left from before. The archive has no such file at its top level, only one inside a
    // folder, so this one must not be mistaken for newly unpacked data.
    writeFile(myapp().dataPath(u"tramalux.sqlite"_s), "left by a kill");
    const QMap<QString, QByteArray> entries{
        {u"BrelvantaPC.dll"_s, kVoucherLine}, {u"lastuser.txt"_s, "9"},
        {u"credenciales.dll"_s, "9"},         {u"paidorder.txt"_s, "9"},
        {u"database/tramalux.sqlite"_s, "9"}, {u"notes.txt"_s, "9"}};
    publishArchive(kSyncPath, entries);
    // The same entries also come in a picture archive, as the ban has to hold whichever archive
    // brings them.
    publishArchive(u"highlights.zip"_s, entries);

    runPlanner();

    // What the app does not use is not kept either.
    EXPECT_FALSE(onDevice(u"notes.txt"_s));
    EXPECT_FALSE(onDevice(u"credenciales.dll"_s) || onDevice(u"paidorder.txt"_s));
    EXPECT_EQ(GetLastUser(myapp()), "1001");
    // After a restart the database is opened again, so the row shows that the import was stored
    // for good and that the database itself was not replaced by the entry of that name.
    app.restart();
    EXPECT_THAT(rows(kVoucherQuery), ElementsAre("LINE"));
}

TEST_F(PlannerTest, ALogoutDropsTheDelayedImportAndItsStamp)
{
    publishArchive(kSyncPath, {{u"BrelvantaPC.dll"_s, kVoucherLine}});

    DescargarSN(myapp());
    // Stops halfway: the archive is already gone from the device, but its import has not run. The
    // stamp still reads 0, so an import that never happens is not taken for done.
    ASSERT_TRUE(app.waitUntil([&] { return !onDevice(u"VENDORA2.zip"_s); }));
    EXPECT_EQ(syncStamp(), "0");
    myapp().usuario.clear();
    waitForQueue();

    EXPECT_THAT(rows(kVoucherQuery), IsEmpty());
    EXPECT_EQ(syncStamp(), "0");
    EXPECT_FALSE(onDevice(kSqlLinesFile));
    // A full run takes seven transfers; after the logout the remaining downloads are dropped too.
    EXPECT_EQ(newTransfers().size(), 2);
}

TEST_F(PlannerTest, TheWebFileIsImportedOnlyForTheUserItWasFetchedFor)
{
    QDir().mkpath(office.webPath(u"users/1001"_s));
    writeFile(office.webPath(u"users/1001/BrelvantaPC.dll"_s), kVoucherLine);

    // The user changes before the first answer has been handled, so the file for 1001 arrives
    // while 1002 is the current user.
    checkSincro(myapp());
    myapp().usuario = sample::kHashed.code;
    checkSincro(myapp());

    // Waits for both requests, an empty Tmp folder and the MAREA5 row. Without that, the missing
    // LINE row could just mean that the import had not happened yet.
    ASSERT_TRUE(app.waitUntil([&] {
        return office.httpRequests().size() == 2 && QDir(myapp().dataPath(u"Tmp"_s)).isEmpty() &&
               !rows("SELECT 1 FROM VALORES WHERE CODIGO = 'MAREA5'").isEmpty();
    }));
    EXPECT_THAT(rows(kVoucherQuery), IsEmpty());
}

TEST_F(PlannerTest, AnImportRepricesTheOpenCartAndKeepsItsDeliveryData)
{
    logIn(sample::kPlain.code);
    // Gives the device a price other than the back office's: two pieces cost 14.00 now, and 20.00
    // once the import brings back the price of 10.
    app.sql("UPDATE tarixprodu SET preu = 7; UPDATE articles SET tarifa1 = 7");
    ASSERT_EQ(InsertemLinia(myapp(), {.num_producto = sample::kOil.code, .Cantidad = 2}),
              CartResult::Done);
    ASSERT_EQ(myapp().dbCabecera.total, "14.00");
    myapp().dbCabecera.observacions = u"Por la mañana"_s;
    forgetStamp(myapp(), kSyncArchive);

    runPlanner();

    EXPECT_EQ(myapp().dbCabecera.total, "20.00");
    EXPECT_EQ(myapp().dbCabecera.observacions, u"Por la mañana"_s);
    // The stored cart line must be repriced along with the total in memory.
    EXPECT_THAT(rows("SELECT Cantidad, Importe FROM LinVentaTemp"), ElementsAre("2|20"));
}

TEST_F(PlannerTest, DownloadedLinesCanNeitherShadowNorLockTheCart)
{
    logIn(sample::kPlain.code);
    // SQLite looks up a bare name among temporary objects first, so the first two lines would hide
    // the real tables. The unique index would allow one line per order, and the json index would
    // make inserts fail for codes that are not valid JSON.
    publishArchive(kSyncPath,
                   {{u"BrelvantaPC.dll"_s,
                     "CREATE TEMP TABLE LinVentaTemp AS SELECT * FROM main.LinVentaTemp WHERE 0\n"
                     "CREATE TEMP VIEW articles AS SELECT * FROM main.articles WHERE 0\n"
                     "CREATE UNIQUE INDEX one_order ON LinVentaTemp (num_pedido)\n"
                     "CREATE INDEX as_json ON LinVentaTemp (json(num_producto))\n"}});
    forgetStamp(myapp(), kSyncArchive);
    // The table and its indexes as they are before the import, to be found unchanged afterwards.
    const QStringList layout =
        rows("SELECT name FROM sqlite_master WHERE tbl_name = 'LinVentaTemp'");

    runPlanner();

    EXPECT_THAT(rows("SELECT name FROM sqlite_temp_master"), IsEmpty());
    EXPECT_EQ(rows("SELECT name FROM sqlite_master WHERE tbl_name = 'LinVentaTemp'"), layout);
    // Two articles are needed, since a unique index on the order number would let the first line
    // in and refuse only the second.
    for (const sample::Article& article : {sample::kOil, sample::kCoffee}) {
        EXPECT_EQ(InsertemLinia(myapp(), {.num_producto = article.code, .Cantidad = 2}),
                  CartResult::Done);
    }
    // Temporary objects end with their connection, so only lines written to the real table are
    // still there after the restart.
    app.restart();
    EXPECT_THAT(rows("SELECT num_producto FROM main.LinVentaTemp ORDER BY 1"),
                ElementsAre(sample::kOil.code, sample::kCoffee.code));
}

TEST_F(PlannerTest, AnSqlLinesFilePastABoundIsNeitherFetchedNorRunAgain)
{
    logIn(sample::kPlain.code);
    myapp().settings.SqlLinesRunTimeout = 1;
    const QString database = app.device.home.filePath(u"sync.sqlite"_s);
    // VACUUM INTO writes a complete copy of the open database to a file, which gives the archive a
    // database that can be installed.
    ASSERT_TRUE(myapp().dbConn.execute("VACUUM INTO ?", {database}));
    // The recursive query has no end, so only the time limit stops it. The voucher line before it
    // does run, but its row must not be kept.
    publishArchive(kSyncPath, {{u"tramalux.sqlite"_s, readFile(database).value_or("")},
                               {u"BrelvantaPC.dll"_s,
                                QByteArray(kVoucherLine) +
                                    "SELECT count(*) FROM (WITH RECURSIVE c(i) AS (SELECT 1 UNION "
                                    "ALL SELECT i+1 FROM c) SELECT i FROM c)\r\n"}});
    forgetStamp(myapp(), kSyncArchive);
    setAwaitingCustomerData(myapp(), true);

    runPlanner();

    // The stamp is saved although the lines failed. Otherwise each run would fetch the same
    // archive and hit the limit again.
    EXPECT_NE(syncStamp(), "0");
    EXPECT_THAT(rows(kVoucherQuery), IsEmpty());
    EXPECT_FALSE(myapp().awaitingCustomerData) << "the database has arrived";
    // Discards the transfers so far, so that the next check sees only those of the second run.
    newTransfers();
    runPlanner();
    EXPECT_THAT(newTransfers(), Not(Contains("RETR users/1001/VENDORA2.zip")));
}

} // namespace
} // namespace vendora
