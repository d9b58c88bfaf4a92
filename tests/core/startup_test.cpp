/*
 * Starts the app on a device prepared in various states and checks the folders, small text files
 * and database that the start leaves behind. `restart()` runs the start again on the same files,
 * so each test changes those files first and compares afterwards. The database is in use while the
 * app runs: tests that read or replace its file close the connection before they touch it, because
 * recent changes may still be in the journal beside it.
 */
#include "core/database/layout.h"
#include "core/device/device_files.h"
#include "core/helpers/lookups.h"
#include "platform/files/files.h"
#include "support/test_app.h"

#include <QDir>

#include <gtest/gtest.h>

namespace vendora {
namespace {

class StartupTest : public testing::Test, protected TestApp {
protected:
    QString path(const char* name) { return myapp().dataPath(QString::fromUtf8(name)); }
    SqlValue tableCount() { return Dlookup(myapp(), "count(*)", "sqlite_master", "type='table'"); }
};

TEST_F(StartupTest, TheFirstStartLaysOutTheDevice)
{
    EXPECT_EQ(QDir(myapp().directoriCache).entryList(QDir::Dirs | QDir::NoDotAndDotDot).join(u' '),
              "categorias database destacados Docs documentoscomerciales highlights Images Tmp");
    EXPECT_EQ(readFile(path("installinfo.txt")), "20260305\n");
    // The first line is the user, still empty, and the second the sync stamp. The other four are
    // stamps of their own.
    EXPECT_EQ(readFile(path("devicefileinfo.txt")),
              "\n0\n1405909574\n1405909574\n1405909574\n1405909574\n");
    EXPECT_EQ(tableCount(), 55);
    EXPECT_EQ(Dlookup(myapp(), "group_concat(name)", "pragma_table_info('Categorias')"),
              "id,codigo,descripcion,titulo,proviene,principal,COLOR,Orden");
    EXPECT_TRUE(anyRow(myapp(), "sqlite_master", "name = 'RUTES_SEMANALS1'"));
}

TEST_F(StartupTest, ASecondStartChangesNothing)
{
    const auto storedFiles = [&] {
        // Closing the last connection folds the journal into the database file, so the bytes read
        // next are complete.
        myapp().dbConn.close();
        return std::array{readFile(myapp().pathDB), readFile(path("installinfo.txt")),
                          readFile(path("devicefileinfo.txt"))};
    };
    // Stores a stamp that a first start would not write, so that a start which wrote the file
    // afresh would be noticed.
    savefiledownload(myapp(), StampLine::Sync, u"5"_s);
    const auto before = storedFiles();
    device.time.advance(48h);
    restart();
    EXPECT_TRUE(storedFiles() == before);
}

TEST_F(StartupTest, EveryStartClearsLeftovers)
{
    QDir().mkdir(path("Tmp/folder"));
    for (const char* name : {"Tmp/a", "Tmp/folder/b", "VENDORA2.zip", "categorias.zip"}) {
        writeFile(path(name), "x");
    }
    sql("INSERT INTO FAVORITOS (codi) VALUES (NULL), ('A')");
    restart();
    // Only files lying directly in Tmp are cleared; the one in its subfolder stays.
    EXPECT_FALSE(QFile::exists(path("Tmp/a")));
    EXPECT_FALSE(QFile::exists(path("VENDORA2.zip")));
    EXPECT_TRUE(QFile::exists(path("Tmp/folder/b")));
    EXPECT_TRUE(QFile::exists(path("categorias.zip")));
    EXPECT_EQ(Dlookup(myapp(), "count(*)", "FAVORITOS"), 1);
}

TEST_F(StartupTest, AFirstStartThatWasCutShortIsDoneAgain)
{
    myapp().dbConn.close();
    // SQLite opens a file of zero bytes as a valid database without tables, which is what a start
    // stopped early can leave.
    writeFile(myapp().pathDB, {});
    restart();
    EXPECT_EQ(tableCount(), 55);
}

TEST_F(StartupTest, AFirstStartThatLeftTablesOutIsMadeAgainUnlessACartIsKept)
{
    // Without a cart the database is made anew and has all 55 tables. With one, remaking it would
    // lose the cart line, so the dropped table stays missing and 54 remain.
    const struct {
        const char* name;
        const char* cart;
        qint64 tables;
    } cases[] = {{"without a cart", "", 55},
                 {"with a cart", "INSERT INTO LinVentaTemp DEFAULT VALUES", 54}};
    for (const auto& given : cases) {
        SCOPED_TRACE(given.name);
        sql("DROP TABLE articles");
        // An empty text begins with its closing zero, which marks the case without a cart.
        if (*given.cart != 0) {
            sql(given.cart);
        }
        restart();
        EXPECT_EQ(tableCount(), given.tables);
        EXPECT_EQ(Dlookup(myapp(), "count(*)", "LinVentaTemp"), *given.cart != 0 ? 1 : 0);
        sql("DELETE FROM LinVentaTemp");
    }
}

TEST_F(StartupTest, ADamagedDatabaseIsKeptAsItIsAndNothingMoreIsWrittenToIt)
{
    const struct {
        const char* name;
        qint64 offset;
    } cases[] = {{"its first page", 0}, {"its second and third pages", 4096}};
    sql("INSERT INTO LinVentaTemp (num_producto, Cantidad) VALUES ('A1', 12)");
    myapp().dbConn.close();
    const QByteArray sound = readFile(myapp().pathDB).value();
    for (const auto& given : cases) {
        SCOPED_TRACE(given.name);
        QByteArray damaged = sound;
        // Overwrites 8192 bytes without changing the file's size. From offset 0 this destroys the
        // SQLite header; from 4096 the header survives and the damage lies behind it.
        damaged.replace(given.offset, 2 * 4096, QByteArray(2 * 4096, '\x5a'));
        ASSERT_TRUE(writeFile(myapp().pathDB, damaged));

        restart();
        EXPECT_NE(myapp().dbConn.storageFault(), std::nullopt);
        EXPECT_FALSE(myapp().dbConn.execute("INSERT INTO MARCAS (codic) VALUES ('A')"));
        myapp().dbConn.close();
        // Compared byte for byte, after a start and a refused insert, to show that neither wrote
        // anything.
        EXPECT_EQ(readFile(myapp().pathDB), damaged);
        EXPECT_FALSE(QFile::exists(myapp().pathDB + u"-wal"_s));
    }
    ASSERT_TRUE(writeFile(myapp().pathDB, sound));
    restart();
    EXPECT_EQ(myapp().dbConn.storageFault(), std::nullopt);
    // The cart line from before the damage is back with the sound bytes.
    EXPECT_EQ(Dlookup(myapp(), "Cantidad", "LinVentaTemp"), 12.0);
}

TEST_F(StartupTest, ADatabaseInTheDocumentsReplacesTheLocalOneAndItsJournal)
{
    const QString left = myapp().platform.folders.documents + u"/tramalux.sqlite"_s;
    // `VACUUM INTO` writes a complete copy into one file. The row added next exists only in the
    // local database, which tells the two apart later.
    ASSERT_TRUE(myapp().dbConn.execute("VACUUM INTO ?", {left}));
    sql("INSERT INTO MARCAS (codic) VALUES ('replaced')");
    // Read while the connection is open, as closing it removes the journal. Putting it back
    // afterwards imitates an app that was killed, and leaves an old journal that must not be
    // applied to the new database.
    const QByteArray journal = readFile(myapp().pathDB + u"-wal"_s).value();
    myapp().dbConn.close();
    writeFile(myapp().pathDB + u"-wal"_s, journal);

    restart();
    EXPECT_FALSE(anyRow(myapp(), "MARCAS"));
    EXPECT_EQ(tableCount(), 55);
    EXPECT_FALSE(QFile::exists(left));
}

TEST_F(StartupTest, MigrationsCompleteAnOlderDatabasePastTheOnesThatFail)
{
    Database older;
    older.open(path("older.sqlite"));
    // Only one table, with one column: migrations that alter any other table have nothing to work
    // on, yet the later ones must still run.
    older.executeOnce("CREATE TABLE Categorias (codigo); INSERT INTO Categorias VALUES ('01')");
    AlterTable(path("older.sqlite"));
    EXPECT_EQ(older.value("SELECT COLOR FROM Categorias"), "18;187;184");
    EXPECT_EQ(older.value("SELECT count(*) FROM sqlite_master WHERE type = 'table'"), 19);
}

TEST_F(StartupTest, AMarkerFileSeedsTheStampsAndASaveRenewsOneOfThemAndTheUser)
{
    QFile::remove(path("devicefileinfo.txt"));
    QFile marker(path("userfile.txt"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    // Qt can set the time only while the file is open. The stamps are taken from it, so 77 seconds
    // after the epoch becomes 77 in the four lines.
    marker.setFileTime(QDateTime::fromSecsSinceEpoch(77), QFile::FileModificationTime);
    restart();
    EXPECT_FALSE(marker.exists());

    myapp().usuario = u"C1"_s;
    savefiledownload(myapp(), StampLine::Destacados, u"99"_s);
    // Only the user and the fourth line differ from what the start wrote.
    EXPECT_EQ(readFile(path("devicefileinfo.txt")), "C1\n0\n77\n99\n77\n77\n");

    QFile::remove(path("devicefileinfo.txt"));
    savefiledownload(myapp(), StampLine::Highlights, u"5"_s);
    // With no file to start from, the remaining stamps are left empty, but all six lines are
    // written so that each stamp keeps its place.
    EXPECT_EQ(readFile(path("devicefileinfo.txt")), "C1\n\n5\n\n\n\n");
}

} // namespace
} // namespace vendora
