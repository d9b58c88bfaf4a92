#include "kept_rows.h"
#include "platform/files/files.h"
#include "platform/literals.h"
#include "platform/sql/database.h"
#include "support/app_process.h"
#include "support/scripted_ftp_server.h"
#include "support/scripted_http_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QtEndian>

#include <gmock/gmock.h>

namespace vendora {
namespace {

const QByteArray kDueSyncOnly = "9999999999\n0\n0\n0\n0\n";
const QString kSyncArchive = u"VendoraMercado/VENDORA2.zip"_s;
const QByteArray kJournalMagic = QByteArray::fromHex("d9d505f920a163d7");

using Entries = QMap<QString, QByteArray>;

/// A stored zip of the entries.
QByteArray zipOf(const Entries& entries)
{
    const QTemporaryDir folder;
    QStringList arguments{u"-c"_s,
                          u"import sys,zipfile\n"
                          "with zipfile.ZipFile(sys.argv[1],'w') as z:\n"
                          " for i in range(2,len(sys.argv),2):\n"
                          "  z.write(sys.argv[i+1],sys.argv[i])\n"_s,
                          folder.filePath(u"archive.zip"_s)};
    int number = 0;
    for (const auto& [name, content] : entries.asKeyValueRange()) {
        const QString path = folder.filePath(QString::number(++number));
        writeFile(path, content);
        arguments << name << path;
    }
    QProcess::execute(u"python3"_s, arguments);
    return readFile(folder.filePath(u"archive.zip"_s)).value_or(QByteArray());
}

QByteArray bigEndian(quint32 number)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(number, bytes.data());
    return bytes;
}

/// A hot rollback journal for `database` that names `victim` as its super-journal: when SQLite
/// rolls it back, it deletes the victim, since that lists no journal that is still hot.
QByteArray journalNaming(const QByteArray& database, const QString& victim)
{
    const quint32 pageSize = qFromBigEndian<quint16>(database.constData() + 16);
    QByteArray journal = kJournalMagic + bigEndian(0) + bigEndian(0x12345678) +
                         bigEndian(database.size() / pageSize) + bigEndian(512) +
                         bigEndian(pageSize);
    journal.resize(512, '\0');
    const QByteArray name = victim.toUtf8();
    quint32 sum = 0;
    for (const char byte : name) {
        sum += static_cast<unsigned char>(byte);
    }
    constexpr quint32 kPendingByte = 0x40000000;
    return journal + bigEndian(kPendingByte / pageSize + 1) + name + bigEndian(name.size()) +
           bigEndian(sum) + kJournalMagic;
}

/// One sync as a hostile back office would make it, from what the device holds.
struct PayloadCase {
    const char* name;
    std::function<Entries(const QString& home, const QByteArray& syncDatabase)> entries;
    QList<QByteArray> reported; ///< what the app prints of each thing that it refused
    QByteArray webAnswer = {};  ///< to the request for the SQL-lines file, after the import
    bool dropsTheCatalogue = false;
};

/// The SQL-lines file cut after its first statement, under a length that cannot be read.
PayloadCase unreadableLength(const char* name, const QByteArray& length)
{
    return {.name = name,
            .entries =
                [](const QString&, const QByteArray& sync) {
                    return Entries{{u"tramalux.sqlite"_s, sync}};
                },
            .reported = {"Network error - download failed"},
            .webAnswer = "HTTP/1.1 200 OK\r\nContent-Length: " + length +
                         "\r\nConnection: close\r\n\r\nDELETE FROM articles\n"};
}

/// Statements that rebuild the table of the home's database with its own columns and a
/// constraint more, and put its rows back.
QByteArray rebuiltWith(const QString& home, const QString& table, const QString& constraint)
{
    Database database;
    database.open(home + u"/temporary/database/tramalux.sqlite"_s);
    QString sql = database.value("SELECT sql FROM sqlite_master WHERE name = ?", {table})
                      .toText()
                      .replace(u'\n', u' ');
    sql.chop(1);
    return u"CREATE TABLE aside AS SELECT * FROM %1\nDROP TABLE %1\n%2, %3)\n"
           "INSERT INTO %1 SELECT * FROM aside\nDROP TABLE aside\n"_s.arg(table, sql, constraint)
               .toUtf8();
}

/// The sync database with the big-endian field of its header at `offset` set to `value`.
QByteArray withHeaderField(QByteArray sync, int offset, int width, quint32 value)
{
    for (int byte = 0; byte < width; ++byte) {
        sync[offset + byte] = static_cast<char>(value >> (8 * (width - 1 - byte)));
    }
    return sync;
}

/// The sync database after `statements`.
QByteArray reshaped(const QByteArray& sync, const char* statements)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"sync.sqlite"_s);
    writeFile(path, sync);
    {
        Database database;
        database.open(path);
        EXPECT_TRUE(database.executeOnce(statements)) << database.lastError().toStdString();
    }
    return readFile(path).value_or(QByteArray());
}

/// A sync database of a fault of its own: refused as such, and the session starts.
PayloadCase faultySyncDatabase(const char* name, QByteArray (*fault)(const QByteArray& sync))
{
    return {.name = name,
            .entries =
                [fault](const QString&, const QByteArray& sync) {
                    return Entries{{u"tramalux.sqlite"_s, fault(sync)}};
                },
            .reported = {"The sync database is refused, as the file fails"}};
}

/// Where the prepared home keeps a picture, an order still to be sent and a document's link file.
const QString kPicture = u"temporary/categorias/01.jpg"_s;
const QString kOutboxEntry = u"documents/undelivered/orders/brelvanta_20260101000000_.dll.json"_s;
const QString kLinkFile = u"temporary/Tarifa.link"_s;

const PayloadCase kCases[] = {
    {.name = "JournalNamingTheDevicesDatabase",
     .entries =
         [](const QString& home, const QByteArray& sync) {
             return Entries{{u"tramalux.sqlite"_s, sync},
                            {u"tramalux.sqlite-journal"_s,
                             journalNaming(sync, home + u"/temporary/database/tramalux.sqlite"_s)},
                            {u"tramalux.sqlite-wal"_s, QByteArray(4096, 'w')},
                            {u"tramalux.sqlite-shm"_s, QByteArray(4096, 's')}};
         }},
    {.name = "JournalNamingAKeptDocument",
     .entries =
         [](const QString& home, const QByteArray& sync) {
             return Entries{
                 {u"tramalux.sqlite"_s, sync},
                 {u"TRAMALUX.SQLITE-JOURNAL"_s, journalNaming(sync, home + u'/' + kOutboxEntry)},
                 {u"tramalux.sqlite-journal"_s, journalNaming(sync, home + u'/' + kLinkFile)}};
         }},
    {.name = "EntriesOverTheAppsOwnFiles",
     .entries =
         [](const QString&, const QByteArray& sync) {
             return Entries{{u"tramalux.sqlite"_s, sync},
                            {u"categorias/01.jpg"_s, "not a picture"},
                            {u"CATEGORIAS/01.jpg"_s, "not a picture"},
                            {u"Database/tramalux.sqlite-journal"_s, "x"},
                            {u"database/tramalux.sqlite-wal"_s, "x"},
                            {u"Docs/brelvanta_1_.dll"_s, "DELETE FROM CAPVENTA"},
                            {u"LASTUSER.TXT"_s, "9"},
                            {u"devicefileinfo.txt"_s, "x"},
                            {u"Tmp/sync/BrelvantaPC.dll"_s, "DELETE FROM articles\n"}};
         }},
    {.name = "SqlLinesShadowingOrLockingTheCart",
     .entries =
         [](const QString&, const QByteArray&) {
             return Entries{
                 {u"BrelvantaPC.dll"_s,
                  "CREATE TEMP TABLE LinVentaTemp AS SELECT * FROM main.LinVentaTemp WHERE 0\n"
                  "CREATE UNIQUE INDEX one_order ON LinVentaTemp(num_pedido)\n"
                  "CREATE INDEX as_json ON LinVentaTemp(json(num_producto))\n"
                  "CREATE TEMP VIEW articles AS SELECT 'x' AS codic_article\n"}};
         },
     .reported = {"not authorized", "not authorized", "not authorized", "not authorized"}},
    {.name = "SqlLinesDroppingTheCatalogue",
     .entries =
         [](const QString&, const QByteArray&) {
             return Entries{{u"BrelvantaPC.dll"_s,
                             "DROP TABLE articles\n"
                             "CREATE VIEW articles AS SELECT 'x' AS codic_article\n"}};
         },
     .reported = {"Tables given back their layout: articles"},
     .dropsTheCatalogue = true},
    {.name = "SqlLinesReshapingTheCatalogue",
     .entries =
         [](const QString&, const QByteArray&) {
             return Entries{{u"BrelvantaPC.dll"_s,
                             "ALTER TABLE articles RENAME COLUMN desc_article TO gone\n"
                             "ALTER TABLE marcas DROP COLUMN descripcio\n"}};
         },
     .reported = {"Tables given back their layout: articles, MARCAS"},
     .dropsTheCatalogue = true},
    // Tables and indexes of the app's layout, which the statements may neither stand in front of
    // by another spelling, nor move aside under another name, nor leave made otherwise.
    {.name = "SqlLinesShadowingByAnotherSpelling",
     .entries =
         [](const QString&, const QByteArray&) {
             return Entries{{u"BrelvantaPC.dll"_s,
                             "CREATE TABLE temp.FAVORITOS (x)\n"
                             "CREATE TABLE \"TEMP\".capventa AS SELECT 1 AS num_pedido\n"
                             "CREATE VIEW temp.articles AS SELECT 'x' AS codic_article\n"
                             "CREATE VIRTUAL TABLE temp.articles USING rtree(id, a, b)\n"
                             "CREATE VIRTUAL TABLE linventa_shapes USING rtree(id, a, b)\n"
                             "ANALYZE\n"}};
         },
     .reported = {"not authorized", "not authorized", "not authorized", "not authorized",
                  "not authorized", "not authorized"}},
    {.name = "SqlLinesRenamingKeptTablesAside",
     .entries =
         [](const QString&, const QByteArray&) {
             return Entries{{u"BrelvantaPC.dll"_s, "ALTER TABLE articles RENAME TO articles_old\n"
                                                   "CREATE TABLE articles (codic_article)\n"
                                                   "ALTER TABLE FAVORITOS RENAME TO fav_old\n"
                                                   "ALTER TABLE capventa RENAME TO capventa_old\n"
                                                   "DROP INDEX articles1\n"
                                                   "CREATE INDEX articles1 ON articles (lote)\n"
                                                   "DROP INDEX capventa1\n"
                                                   "CREATE VIEW capventa1 AS SELECT 1\n"}};
         },
     .reported = {"not authorized", "not authorized", "not authorized", "already exists"}},
    {.name = "SqlLinesRebuildingTablesWithConstraintsOfTheirOwn",
     .entries =
         [](const QString& home, const QByteArray&) {
             return Entries{{u"BrelvantaPC.dll"_s,
                             rebuiltWith(home, u"articles"_s, u"CHECK (codic_article <> 'Z')"_s) +
                                 rebuiltWith(home, u"FAVORITOS"_s, u"UNIQUE (CODIC_ARTICLE)"_s) +
                                 rebuiltWith(home, u"capventa"_s, u"CHECK (total < 1000)"_s)}};
         },
     .reported = {"Tables given back their layout: articles, capventa, FAVORITOS"}},
    {.name = "SqlLinesWhoseRowsTheLayoutCannotHold",
     .entries =
         [](const QString&, const QByteArray&) {
             // The layout's own key refuses the favourites back side by side.
             return Entries{{u"BrelvantaPC.dll"_s, "CREATE TABLE aside AS SELECT * FROM FAVORITOS\n"
                                                   "DROP TABLE FAVORITOS\n"
                                                   "CREATE TABLE FAVORITOS AS SELECT * FROM aside\n"
                                                   "INSERT INTO FAVORITOS SELECT * FROM aside\n"
                                                   "UPDATE FAVORITOS SET id = 1\n"
                                                   "DELETE FROM articles\n"}};
         },
     .reported = {"could not be given back their layout, and the import is undone"}},
    unreadableLength("SqlLinesOfALengthPast64Bits", "18446744073709551616"),
    unreadableLength("SqlLinesOfALengthOf20Digits", "99999999999999999999"),
    unreadableLength("SqlLinesOfANegativeLength", "-1"),
    unreadableLength("SqlLinesOfAWordForALength", "abc"),
    unreadableLength("SqlLinesOfTwoLengths", "1000, 1000"),
    unreadableLength("SqlLinesOfAHexadecimalLength", "0x400"),
    // What stands under the names of the app's tables in a sync database and is no table of its
    // own is not copied; a sync database that is a faulty file is refused as the file's fault.
    {.name = "SyncDatabaseViewPosingAsTheArticles",
     .entries =
         [](const QString&, const QByteArray& sync) {
             return Entries{
                 {u"tramalux.sqlite"_s,
                  reshaped(sync, "DROP TABLE articles; CREATE VIEW articles AS WITH RECURSIVE "
                                 "c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c LIMIT 4000000) "
                                 "SELECT 'V' || i AS codic_article, 'V' AS desc_article FROM c")}};
         }},
    faultySyncDatabase(
        "SyncDatabaseWhoseHeaderDeclares2GB",
        [](const QByteArray& sync) { return withHeaderField(sync, 28, 4, 524'288); }),
    faultySyncDatabase("SyncDatabaseCutShort",
                       [](const QByteArray& sync) { return sync.left(sync.size() / 2); }),
    faultySyncDatabase("SyncDatabaseOfAPageSizeThatIsNone",
                       [](const QByteArray& sync) { return withHeaderField(sync, 16, 2, 3000); }),
};

void PrintTo(const PayloadCase& given, std::ostream* out)
{
    *out << given.name;
}

/// Each case starts the real app on a home that has synced once and keeps a cart, favourites,
/// orders sent and one still to be sent, a picture and a document's link file; a hostile sync
/// archive arrives, and then a genuine one.
class HostilePayloadsTest : public testing::TestWithParam<PayloadCase> {
protected:
    static void SetUpTestSuite()
    {
        s_prepared = new QTemporaryDir;
        copy(QStringLiteral(VENDORA_SAMPLE_DIR) + u"/ftp"_s, served());
        // The order still to be sent stays on the device: the back office takes no upload.
        QDir(served()).rename(u"VendoraMercado/docs"_s, u"VendoraMercado/docs.off"_s);
        ScriptedFtpServer ftp(served());
        ScriptedHttpServer http;
        const QString config = s_prepared->filePath(u"config.toml"_s);
        writeFile(config, u"FtpHost = \"localhost\"\nFtpHostExento = \"localhost\"\nFtpPort = %1\n"
                          "FtpFolder = \"VendoraMercado/\"\nURL = \"%2/\"\n"
                          "urlCheckInternet = \"%2/\"\nHostKvController = \"\"\n"_s.arg(ftp.port())
                              .arg(http.url())
                              .toUtf8());
        AppProcess app({u"--home"_s, home(), u"--config"_s, config});
        ASSERT_TRUE(app.waitForOutput("savefiledownload 4")) << app.output().toStdString();
        app.terminate();
        ASSERT_EQ(app.waitForExit(), 0);

        Database database;
        ASSERT_TRUE(database.open(home() + u"/temporary/database/tramalux.sqlite"_s));
        s_articles = database.value("SELECT count(*) FROM articles").toInteger();
        ASSERT_GT(s_articles, 0);
        ASSERT_TRUE(database.execute("VACUUM INTO ?", {s_prepared->filePath(u"sync.sqlite"_s)}));
        ASSERT_TRUE(database.executeOnce(
            "INSERT INTO LinVentaTemp (num_pedido, num_producto, Cantidad, codic_client) VALUES "
            " (20260101000000, 'A1', 3, ''), (20260101000000, 'B2', 1, '');"
            "INSERT INTO CAPFAVORITOS (NOM, USUARIO) VALUES ('Semana', '');"
            "INSERT INTO FAVORITOS (CODIC_ARTICLE, CODI, USUARIO) VALUES ('A1', 'Semana', '');"
            "INSERT INTO capventa (num_pedido, total) VALUES (20251201000000, 12.5);"
            "INSERT INTO linventa (num_pedido, num_producto) VALUES (20251201000000, 'A1');"
            "INSERT INTO DOCUMENTOSCOMERCIALES (NOMBRE, FICHERO) VALUES ('Tarifa.link', 't');"));
        database.close();
        ASSERT_TRUE(writeFile(home() + u'/' + kPicture, "the category's picture"));
        ASSERT_TRUE(writeFile(home() + u'/' + kLinkFile, "Tarifa 2026.pdf"));
        QDir().mkpath(QFileInfo(home() + u'/' + kOutboxEntry).path());
        ASSERT_TRUE(writeFile(home() + u'/' + kOutboxEntry,
                              R"({"script":"SU5TRVJUIElOVE8gQ0FQVkVOVEE=","num_pedido":)"
                              R"("20260101000000","usuario":"","amountPaid":""})"));
    }

    static void TearDownTestSuite() { delete s_prepared; }

    static QString served() { return s_prepared->filePath(u"served"_s); }
    static QString home() { return s_prepared->filePath(u"home"_s); }
    static QByteArray syncDatabase()
    {
        return readFile(s_prepared->filePath(u"sync.sqlite"_s)).value_or(QByteArray());
    }

    static void copy(const QString& from, const QString& to)
    {
        ASSERT_EQ(QProcess::execute(u"cp"_s, {u"-a"_s, from, to}), 0);
    }

    /// The files that the app keeps, with their contents.
    static Entries keptFiles(const QString& home)
    {
        Entries files;
        for (const QString& name : {kPicture, kOutboxEntry, kLinkFile, u"temporary/lastuser.txt"_s,
                                    u"temporary/Docs/brelvanta_1_.dll"_s}) {
            files.insert(name, readFile(home + u'/' + name).value_or("(none)"));
        }
        return files;
    }

    /// Runs the app once on `home` with the archive served, and gives what it printed.
    static QByteArray syncOnce(const QString& folder, const QByteArray& archive,
                               const QByteArray& webAnswer = {})
    {
        writeFile(folder + u"/served/VendoraMercado/fileinfo.dll"_s, kDueSyncOnly);
        writeFile(folder + u"/served/"_s + kSyncArchive, archive);
        ScriptedFtpServer ftp(folder + u"/served"_s);
        ScriptedHttpServer http;
        if (!webAnswer.isEmpty()) {
            http.answer("/users//BrelvantaPC.dll", webAnswer);
        }
        const QString config = folder + u"/config.toml"_s;
        writeFile(config, u"FtpHost = \"localhost\"\nFtpHostExento = \"localhost\"\nFtpPort = %1\n"
                          "FtpFolder = \"VendoraMercado/\"\nURL = \"%2/\"\n"
                          "urlCheckInternet = \"%2/\"\nHostKvController = \"\"\n"
                          "SqlLinesTimeout = 1\n"_s.arg(ftp.port())
                              .arg(http.url())
                              .toUtf8());
        AppProcess app({u"--home"_s, folder + u"/home"_s, u"--config"_s, config});
        EXPECT_TRUE(app.waitForOutput("Session started")) << app.output().toStdString();
        // The web copy of the SQL-lines file is asked for after an import, and dealt with after
        // the session has started.
        if (app.output().contains("Fetching the SQL-lines file from the web server")) {
            EXPECT_TRUE(app.waitForOutput("Done with the SQL-lines file from the web server"))
                << app.output().toStdString();
        }
        app.terminate();
        EXPECT_EQ(app.waitForExit(), 0);
        return app.output();
    }

    static bool isSound(const QString& home)
    {
        Database database;
        return database.open(home + u"/temporary/database/tramalux.sqlite"_s) &&
               database.value("PRAGMA integrity_check").toText() == u"ok";
    }

    static qint64 articles(const QString& home)
    {
        Database database;
        database.open(home + u"/temporary/database/tramalux.sqlite"_s);
        return database.value("SELECT count(*) FROM articles WHERE desc_article IS NOT NULL")
            .toInteger();
    }

    inline static QTemporaryDir* s_prepared = nullptr;
    inline static qint64 s_articles = 0;
};

TEST_P(HostilePayloadsTest, NothingThatTheDeviceKeepsIsLostAndTheNextSyncRefillsTheCatalogue)
{
    const PayloadCase& given = GetParam();
    const QTemporaryDir folder;
    const QString homeCopy = folder.filePath(u"home"_s);
    copy(served(), folder.filePath(u"served"_s));
    copy(home(), homeCopy);
    const QStringList rows = keptRows(homeCopy, true);
    const Entries files = keptFiles(homeCopy);

    const QByteArray output =
        syncOnce(folder.path(), zipOf(given.entries(homeCopy, syncDatabase())), given.webAnswer);

    EXPECT_TRUE(isSound(homeCopy));
    EXPECT_EQ(keptRows(homeCopy, true), rows);
    EXPECT_EQ(keptFiles(homeCopy), files);
    EXPECT_FALSE(QDir(homeCopy + u"/temporary/Tmp/sync"_s).exists()) << "the payload stayed";
    for (const QByteArray& report : given.reported) {
        EXPECT_GE(output.count(report), given.reported.count(report)) << output.data();
    }
    if (!given.dropsTheCatalogue) {
        EXPECT_EQ(articles(homeCopy), s_articles);
    }

    syncOnce(folder.path(), zipOf({{u"tramalux.sqlite"_s, syncDatabase()}}));

    EXPECT_TRUE(isSound(homeCopy));
    EXPECT_EQ(keptRows(homeCopy, true), rows);
    EXPECT_EQ(keptFiles(homeCopy), files);
    EXPECT_EQ(articles(homeCopy), s_articles);
}

/// The same home on a disk that fails every write, as a worn one does.
class FailingDiskTest : public HostilePayloadsTest {};

TEST_F(FailingDiskTest, ASessionStartOnAFailingDatabaseSaysSoAndChangesNothing)
{
    const QTemporaryDir folder;
    const QString homeCopy = folder.filePath(u"home"_s);
    copy(home(), homeCopy);
    const QStringList rows = keptRows(homeCopy, true);
    const QString database = homeCopy + u"/temporary/database/tramalux.sqlite"_s;
    const auto stored = readFile(database);
    // Without a server, the session starts at once.
    const QString config = folder.filePath(u"config.toml"_s);
    writeFile(config, "FtpHost = \"127.0.0.1\"\nFtpPort = 9\nURL = \"http://127.0.0.1:9/\"\n"
                      "urlCheckInternet = \"http://127.0.0.1:9/\"\nHostKvController = \"\"\n");
    QProcessEnvironment failing;
    failing.insert(u"LD_PRELOAD"_s, QCoreApplication::applicationDirPath() + u"/libfaults.so"_s);
    failing.insert(u"VENDORA_EIO_AT"_s, u"1"_s);

    AppProcess app({u"--home"_s, homeCopy, u"--config"_s, config}, failing);
    EXPECT_TRUE(app.waitForOutput("Session not started: the device's database fails"))
        << app.output().toStdString();
    app.terminate();
    app.waitForExit();

    EXPECT_FALSE(app.output().contains("Session started")) << app.output().toStdString();
    EXPECT_EQ(readFile(database), stored);
    EXPECT_TRUE(isSound(homeCopy));
    EXPECT_EQ(keptRows(homeCopy, true), rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostilePayloadsTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vendora
