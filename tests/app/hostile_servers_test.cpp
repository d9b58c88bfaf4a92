#include "kept_rows.h"
#include "platform/archive/zip.h"
#include "platform/files/files.h"
#include "platform/literals.h"
#include "platform/sql/database.h"
#include "support/app_process.h"
#include "support/peak_memory.h"
#include "support/scripted_ftp_server.h"
#include "support/scripted_http_server.h"
#include "support/test_certificate.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QThread>
#include <QtEndian>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <iostream>
#include <limits>

namespace vendora {
namespace {

using namespace std::chrono_literals;

constexpr qint64 kMegabyte = qint64{1} << 20;
/// Each test below lowers the bounds of what servers send to this many megabytes.
constexpr int kScaledLimit = 1;
const QByteArray kDueSyncOnly = "9999999999\n0\n0\n0\n0\n";
const QByteArray kSqlLinesPath = "/users//BrelvantaPC.dll";
const QString kSyncArchive = u"VendoraMercado/VENDORA2.zip"_s;
/// The run of an SQL-lines file, scaled down.
const QByteArray kSqlRunBounds = "SqlLinesRunTimeout = 3\nmaxSqlLinesDiskMB = 64\n";

/// What the folder takes on the disk, in the blocks of its files and folders.
qint64 folderSize(const QString& folder)
{
    constexpr qint64 kStatBlock = 512;
    qint64 size = 0;
    for (QDirIterator entries(folder,
                              QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         entries.hasNext();) {
        struct stat info {};
        if (::lstat(QFile::encodeName(entries.next()).constData(), &info) == 0) {
            size += static_cast<qint64>(info.st_blocks) * kStatBlock;
        }
    }
    return size;
}

/// What is free on the disk of `folder`, in bytes.
qint64 freeDisk(const QString& folder)
{
    return QStorageInfo(folder).bytesAvailable();
}

const QByteArray kEndlessQuery = "SELECT count(*) FROM (WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL "
                                 "SELECT i+1 FROM c) SELECT i FROM c);\n";

/// A small progressive JPEG whose frame header declares 24000 x 24000 pixels: a decoder believes
/// the header, and takes the memory that so many pixels need.
QByteArray giantJpeg()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    QByteArray bytes = buffer.data();
    const qsizetype frame = bytes.indexOf("\xFF\xC2");
    for (const qsizetype at : {frame + 5, frame + 7}) {
        bytes[at] = static_cast<char>(24000 >> 8);
        bytes[at + 1] = static_cast<char>(24000 & 0xFF);
    }
    return bytes;
}

/// The zip `archive` with the declared size of its first entry changed by `delta`.
QByteArray withDeclaredSizeChanged(QByteArray archive, int delta)
{
    for (const auto& [signature, offset] : {std::pair{"PK\x03\x04", 22}, {"PK\x01\x02", 24}}) {
        const qsizetype at = archive.indexOf(signature) + offset;
        auto* field = reinterpret_cast<uchar*>(archive.data() + at);
        qToLittleEndian<quint32>(qFromLittleEndian<quint32>(field) + delta, field);
    }
    return archive;
}

/// A deflated zip holding one entry, `name`, of `content` repeated `times`.
QByteArray zipOf(const QString& name, const QByteArray& content, qint64 times = 1)
{
    QProcess python;
    python.start(u"python3"_s,
                 {u"-c"_s,
                  u"import io,sys,zipfile\n"
                  "b=io.BytesIO()\n"
                  "with zipfile.ZipFile(b,'w',zipfile.ZIP_DEFLATED) as z:\n"
                  " with z.open(sys.argv[1],'w',force_zip64=True) as f:\n"
                  "  for _ in range(int(sys.argv[2])): f.write(sys.argv[3].encode())\n"
                  "sys.stdout.buffer.write(b.getvalue())"_s,
                  name, QString::number(times), QString::fromUtf8(content)});
    python.waitForFinished();
    return python.readAllStandardOutput();
}

/// A zip of `count` pictures, each of `size` zeros, that all point at the bytes of the first, or,
/// when `shared` is false, each with bytes of its own.
QByteArray picturesArchive(int count, qint64 size, bool shared)
{
    QProcess python;
    python.start(u"python3"_s,
                 {u"-c"_s,
                  u"import struct,sys,zlib\n"
                  "count,size,shared=int(sys.argv[1]),int(sys.argv[2]),sys.argv[3]=='1'\n"
                  "p=zlib.compressobj(9,zlib.DEFLATED,-15)\n"
                  "data=p.compress(bytes(size))+p.flush()\n"
                  "crc=zlib.crc32(bytes(size))\n"
                  "body,cd=b'',b''\n"
                  "for i in range(count):\n"
                  " n=f'{i}.jpg'.encode()\n"
                  " at=0 if shared else len(body)\n"
                  " cd+=struct.pack('<IHHHHHHIIIHHHHHII',0x02014b50,20,20,0,8,0,0,crc,len(data),"
                  "size,len(n),0,0,0,0,0,at)+n\n"
                  " if i==0 or not shared:\n"
                  "  body+=struct.pack('<IHHHHHIIIHH',0x04034b50,20,0,8,0,0,crc,len(data),size,"
                  "len(n),0)+n+data\n"
                  "end=struct.pack('<IHHHHIIH',0x06054b50,0,0,count,count,len(cd),len(body),0)\n"
                  "sys.stdout.buffer.write(body+cd+end)"_s,
                  QString::number(count), QString::number(size), shared ? u"1"_s : u"0"_s});
    python.waitForFinished();
    return python.readAllStandardOutput();
}

/// The certificate of a web server that speaks TLS.
const TestCertificate& webCertificate()
{
    static const TestCertificate certificate;
    return certificate;
}

/// A sync archive whose SQL-lines file holds `lines`.
QByteArray sqlLinesArchive(const QByteArray& lines)
{
    return zipOf(u"BrelvantaPC.dll"_s, lines);
}

/// A sync archive whose sync database is the home's own after `statements`, beside an SQL-lines
/// file of `lines`, if any.
QByteArray syncDatabaseArchive(const QString& home, const QString& folder,
                               const std::string& statements, const QByteArray& lines = {})
{
    const QString path = folder + u"/tramalux.sqlite"_s;
    QFile::remove(path);
    {
        Database database;
        database.open(home + u"/temporary/database/tramalux.sqlite"_s);
        database.execute("VACUUM INTO ?", {path});
        database.close();
        database.open(path);
        EXPECT_TRUE(database.executeOnce(statements));
        database.executeOnce("PRAGMA journal_mode = DELETE");
    }
    QProcess python;
    python.start(u"python3"_s, {u"-c"_s,
                                u"import sys,zipfile\n"
                                "with zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED) as z:\n"
                                " z.write(sys.argv[2],'tramalux.sqlite')\n"
                                " if sys.argv[3]: z.writestr('BrelvantaPC.dll',sys.argv[3])"_s,
                                folder + u"/sync.zip"_s, path, QString::fromUtf8(lines)});
    python.waitForFinished();
    QFile::remove(path);
    const QByteArray archive = readFile(folder + u"/sync.zip"_s).value_or(QByteArray());
    QFile::remove(folder + u"/sync.zip"_s);
    return archive;
}

/// A sync database with one article, whose statements to run before the copy are `statement`.
QByteArray alterTablesArchive(const QString& home, const QString& folder, const char* statement)
{
    return syncDatabaseArchive(
        home, folder,
        "DELETE FROM articles; INSERT INTO articles (codic_article) VALUES ('only');"
        "CREATE TABLE ALTERTABLES (SQL nvarchar(100)); INSERT INTO ALTERTABLES VALUES "
        "('DELETE FROM CAPFAVORITOS'), ('" +
            std::string(statement) + "');");
}

/// A catalogue of 100,000 articles, each with three tariffs, as a large back office sends it.
const std::string kLargeCatalogue =
    "DELETE FROM articles; DELETE FROM tarixprodu;"
    "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c LIMIT 100000) "
    "INSERT INTO articles (codic_article, desc_article, tarifa1, familia, unidadmedida) "
    "SELECT 'G' || i, 'Artículo de prueba ' || i, i % 97 + 0.25, 'F' || (i % 40), 'UN' FROM c;"
    "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c LIMIT 300000) "
    "INSERT INTO tarixprodu (codic_tarifa, codic_article, unidadmedida, preu) "
    "SELECT 'T' || (i % 3 + 2), 'G' || (i / 3 + 1), 'UN', i % 89 + 0.5 FROM c;";

/// A sync archive whose sync database is `database` as it stands, faults included.
QByteArray archiveOfSyncFile(const QString& folder, const QByteArray& database)
{
    const QString path = folder + u"/tramalux.sqlite"_s;
    writeFile(path, database);
    QProcess python;
    python.start(u"python3"_s, {u"-c"_s,
                                u"import sys,zipfile\n"
                                "with zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED) as z:\n"
                                " z.write(sys.argv[2],'tramalux.sqlite')"_s,
                                folder + u"/sync.zip"_s, path});
    python.waitForFinished();
    QFile::remove(path);
    const QByteArray archive = readFile(folder + u"/sync.zip"_s).value_or(QByteArray());
    QFile::remove(folder + u"/sync.zip"_s);
    return archive;
}

/// A small sync database of a few articles, with the big-endian field of its header at `offset`
/// set to `value`, and no more than `size` bytes of it.
QByteArray faultySyncFile(const QString& folder, int offset, int width, quint32 value,
                          qsizetype size = std::numeric_limits<qsizetype>::max())
{
    const QString path = folder + u"/small.sqlite"_s;
    {
        Database database;
        database.open(path);
        EXPECT_TRUE(database.executeOnce(
            "PRAGMA journal_mode = DELETE; CREATE TABLE articles (codic_article, desc_article);"
            "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c LIMIT 200) "
            "INSERT INTO articles SELECT 'F' || i, 'Falso ' || i FROM c;"
            "CREATE TABLE MARCAS (codic); INSERT INTO MARCAS VALUES ('F')"));
    }
    QByteArray file = readFile(path).value_or(QByteArray()).left(size);
    QFile::remove(path);
    for (int byte = 0; byte < width; ++byte) {
        file[offset + byte] = static_cast<char>(value >> (8 * (width - 1 - byte)));
    }
    return file;
}

/// Ten thousand articles whose description is made anew, as `expression`, whenever it is read.
std::string descriptionsMadeAsRead(const char* expression)
{
    return "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c LIMIT 10000) "
           "INSERT INTO articles (codic_article) SELECT 'g' || i FROM c;"
           "DROP INDEX articles2; DROP INDEX articles6; DROP INDEX articles7;"
           "ALTER TABLE articles DROP COLUMN desc_article;"
           "ALTER TABLE articles ADD COLUMN desc_article AS (" +
           std::string(expression) + ")";
}

/// Four million rows, made as they are read.
const std::string kMillionsOfRows =
    "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c LIMIT 4000000) "
    "SELECT 'V' || i AS codic_article, 'Vista ' || i AS desc_article FROM c";

/// A cart, a list of favourites and a sent order, which nothing of a sync may change.
void seedKeptRows(const QString& home)
{
    Database database;
    database.open(home + u"/temporary/database/tramalux.sqlite"_s);
    EXPECT_TRUE(database.executeOnce(
        "INSERT INTO LinVentaTemp (num_pedido, num_producto, Cantidad, codic_client) VALUES "
        " (20260101000000, 'A1', 3, '');"
        "INSERT INTO CAPFAVORITOS (NOM, USUARIO) VALUES ('Semana', '');"
        "INSERT INTO FAVORITOS (CODIC_ARTICLE, CODI, USUARIO) VALUES ('A1', 'Semana', '');"
        "INSERT INTO capventa (num_pedido, total) VALUES (20251201000000, 12.5);"
        "INSERT INTO linventa (num_pedido, num_producto) VALUES (20251201000000, 'A1');"
        "PRAGMA wal_checkpoint(TRUNCATE)"));
}

/// The servers of the back office, serving a copy of the sample's files, and misbehaving as a
/// case asks.
struct Servers {
    explicit Servers(const QString& folder) : ftp(folder) {}

    QByteArray config() const
    {
        return u"FtpHost = \"localhost\"\nFtpHostExento = \"localhost\"\nFtpPort = %1\n"
               "FtpFolder = \"VendoraMercado/\"\nURL = \"%2/\"\nurlCheckInternet = \"%2/\"\n"
               "HostKvController = \"\"\n"_s.arg(ftp.port())
                   .arg(http.url())
                   .toUtf8() +
               (http.certificate() != nullptr
                    ? "trustedRoots = \"" + http.certificate()->file().toUtf8() + "\"\n"
                    : QByteArray());
    }

    ScriptedFtpServer ftp;
    ScriptedHttpServer http;
};

/// One hostile answer, and what the app may spend on it.
struct HostileCase {
    const char* name;
    std::function<void(Servers&, const QString& served, const QString& home)> misbehave;
    QByteArray awaited;     ///< what the app prints once it has dealt with the answer
    QString awaitedCommand; ///< or the start of what the FTP server receives then
    bool archiveStaysDue;   ///< whether the sync archive must still be due afterwards
    std::chrono::seconds mostTime;
    qint64 mostDiskGrowth;         ///< over the prepared home, at any moment
    bool terminatesMidway = false; ///< SIGTERM once in the awaited step, which cannot end first
    int ftpTimeout = 2;            ///< seconds
    int limitMB = kScaledLimit;    ///< of what the servers send and the archives make
    QByteArray moreConfig;
    bool archiveInstalled = false; ///< whether the sync archive must no longer be due afterwards
    std::chrono::milliseconds settle{300}; ///< how long the app stays up after the whole sync
    /// What a second start on the same home and servers prints, quickly, when the answer must
    /// not be dealt with anew.
    QByteArray awaitedOnRestart;
    std::function<void(const QString& served)> check = [](const QString&) {};
    /// What the articles number afterwards, when not those of the prepared home.
    qint64 articlesAfter = 0;
    /// What a start without servers prints once it is done, after `terminatesMidway`.
    QByteArray awaitedOffline = "canvisDB";
    /// Awaited too: the start of a request that the web server receives.
    QByteArray awaitedRequest;
    /// Awaited too: the home grown on the disk by this much, as a long write goes on.
    qint64 awaitedDiskGrowth = 0;
    int sqlLinesTimeout = 2; ///< seconds
    /// Whether the stop leaves every net price of the import to make, for the next start.
    bool leavesNetPricesToMake = false;
};

/// Each statement of each upload of the folder, as a reader that ends a line at any of these
/// characters would see them.
QStringList uploadedStatements(const QString& folder)
{
    static const QRegularExpression kLineEnd(u"[\\x00-\\x08\\x0a-\\x1f\\x85\\x{2028}\\x{2029}]"_s);
    QStringList statements;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
        statements += QString::fromUtf8(readFile(file.filePath()).value_or(QByteArray()))
                          .split(kLineEnd, Qt::SkipEmptyParts);
    }
    return statements;
}

void PrintTo(const HostileCase& given, std::ostream* out)
{
    *out << given.name;
}

/// A sync archive that `make` builds from the served folder and the home, on a home that keeps a
/// cart, favourites and sent orders: the archive is refused or installed, and the session starts on
/// the device's data; with `restarts`, a second start deals with it at once too.
HostileCase syncArchiveCase(const char* name,
                            QByteArray (*make)(const QString& served, const QString& home),
                            bool restarts = false)
{
    return {.name = name,
            .misbehave =
                [make](Servers&, const QString& served, const QString& home) {
                    seedKeptRows(home);
                    writeFile(served + u'/' + kSyncArchive, make(served, home));
                },
            .awaited = "Session started",
            .archiveStaysDue = false,
            .mostTime = 10s,
            .mostDiskGrowth = 8 * kMegabyte,
            .limitMB = 64,
            .archiveInstalled = true,
            .awaitedOnRestart = restarts ? QByteArray("Session started") : QByteArray()};
}

const HostileCase kCases[] = {
    {.name = "CraftedTextsInStatistics",
     .misbehave =
         [](Servers&, const QString&, const QString& home) {
             Database database;
             database.open(home + u"/temporary/database/tramalux.sqlite"_s);
             database.execute(
                 "INSERT INTO USER_STATS (SESSION, FECHA, HORA, ARTICULO, USUARIO, "
                 "TIPO, CODIGO) VALUES (1, '', '', ?, '', 'A', ?)",
                 {u"x');\rDELETE FROM CAPVENTA\r--"_s, u"y\u2028DELETE FROM LINVENTA\u0085\v\f"_s});
         },
     .awaitedCommand = u"stor VendoraMercado/actions/.sessions_"_s,
     .archiveStaysDue = false,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte,
     .moreConfig = "nomEmpresa = \"Mercado Norte\"\n",
     .check =
         [](const QString& served) {
             const QStringList statements =
                 uploadedStatements(served + u"/VendoraMercado/actions"_s);
             ASSERT_FALSE(statements.isEmpty());
             static const QRegularExpression kOwn(
                 u"^(INSERT INTO |DELETE FROM (CAP)?FAVORITOS WHERE USUARIO=)"_s);
             for (const QString& statement : statements) {
                 EXPECT_TRUE(statement.contains(kOwn)) << statement.toStdString();
             }
         }},
    {.name = "StampListOf100MB",
     .misbehave =
         [](Servers& servers, const QString&, const QString&) {
             servers.ftp.setQuirks({{.step = FtpStep::Data,
                                     .kind = FtpQuirk::Kind::Endless,
                                     .bytes = QByteArray(64 * 1024, '1'),
                                     .file = u"fileinfo.dll"_s}});
         },
     .awaited = "FTP: The file is larger than 4096 bytes",
     .archiveStaysDue = false,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte},
    {.name = "EndlessFtpArchive",
     .misbehave =
         [](Servers& servers, const QString&, const QString&) {
             servers.ftp.setQuirks({{.step = FtpStep::Data,
                                     .kind = FtpQuirk::Kind::Endless,
                                     .bytes = QByteArray(64 * 1024, 'Z'),
                                     .file = u"VENDORA2.zip"_s}});
         },
     .awaited = "FTP: The file is larger than 1048576 bytes",
     .archiveStaysDue = true,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte},
    {.name = "FtpArchiveByteByByte",
     .misbehave =
         [](Servers& servers, const QString&, const QString&) {
             servers.ftp.setQuirks({{.step = FtpStep::Data,
                                     .kind = FtpQuirk::Kind::Trickle,
                                     .bytes = QByteArray(1000, 'Z'),
                                     .file = u"VENDORA2.zip"_s,
                                     .pause = 200ms}});
         },
     .awaited = "FTP: Network operation timed out",
     .archiveStaysDue = true,
     .mostTime = 12s,
     .mostDiskGrowth = 4 * kMegabyte},
    {.name = "SigtermDuringATransfer",
     .misbehave =
         [](Servers& servers, const QString&, const QString&) {
             servers.ftp.setQuirks({{.step = FtpStep::Data,
                                     .kind = FtpQuirk::Kind::Trickle,
                                     .bytes = QByteArray(1000, 'Z'),
                                     .file = u"VENDORA2.zip"_s,
                                     .pause = 200ms}});
         },
     .awaitedCommand = u"retr VendoraMercado/VENDORA2.zip"_s,
     .archiveStaysDue = true,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte,
     .terminatesMidway = true,
     // Far longer than the wait for the signal's answer.
     .ftpTimeout = 60},
    {.name = "EndlessSqlLines",
     .misbehave =
         [](Servers& servers, const QString&, const QString&) {
             servers.http.flood(kSqlLinesPath, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n",
                                QByteArray(64 * 1024 - 1, 'x') + '\n');
         },
     .awaited = "Network error - download failed",
     .archiveStaysDue = false,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte},
    {.name = "ZipBomb",
     .misbehave =
         [](Servers&, const QString& served, const QString&) {
             // A few kilobytes that inflate to 64 MB.
             writeFile(served + u'/' + kSyncArchive,
                       zipOf(u"tramalux.sqlite"_s, QByteArray(1024, '0'), 64 * 1024));
         },
     .awaited = "Cannot extract",
     .archiveStaysDue = true,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte},
    {.name = "SqlLinesCutByTheClose",
     .misbehave =
         [](Servers& servers, const QString&, const QString&) {
             servers.http.answer(kSqlLinesPath, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"
                                                "DELETE FROM articles\nINSERT INTO articles (co");
         },
     // Only its length or its last chunk would show it whole.
     .awaited = "Network error - download failed",
     .archiveStaysDue = false,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte},
    {.name = "SqlLinesByteByByte",
     .misbehave =
         [](Servers& servers, const QString&, const QString&) {
             servers.http.trickle(kSqlLinesPath,
                                  "HTTP/1.1 200 OK\r\nContent-Length: 21\r\n\r\n"
                                  "DELETE FROM articles\n",
                                  100ms);
         },
     .awaited = "Network error - download failed",
     .archiveStaysDue = false,
     .mostTime = 12s,
     .mostDiskGrowth = 4 * kMegabyte},
    {.name = "EndlessQueryInTheArchive",
     .misbehave =
         [](Servers&, const QString& served, const QString&) {
             writeFile(
                 served + u'/' + kSyncArchive,
                 sqlLinesArchive("INSERT INTO marcas (codic) VALUES ('x')\n" + kEndlessQuery));
         },
     .awaited = "The SQL-lines file took too long and is undone",
     .archiveStaysDue = false,
     .mostTime = 12s,
     .mostDiskGrowth = 4 * kMegabyte,
     .moreConfig = kSqlRunBounds,
     .archiveInstalled = true,
     .awaitedOnRestart = "The SQL-lines file passed a bound before; it is not run again"},
    {.name = "SigtermDuringAnEndlessQuery",
     .misbehave =
         [](Servers&, const QString& served, const QString&) {
             writeFile(served + u'/' + kSyncArchive, sqlLinesArchive(kEndlessQuery));
         },
     .awaited = "Running the SQL-lines file",
     .archiveStaysDue = true,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte,
     .terminatesMidway = true,
     // Far longer than the wait for the signal's answer.
     .moreConfig = "SqlLinesRunTimeout = 60\n"},
    // A run that the app's end cut short counts towards the file's time: the next start runs it
    // only for what is left, and then refuses it as one that took too long.
    {.name = "SigtermDuringAnEndlessQueryThenItsTimeRunsOut",
     .misbehave =
         [](Servers&, const QString& served, const QString&) {
             writeFile(served + u'/' + kSyncArchive, sqlLinesArchive(kEndlessQuery));
         },
     .awaited = "Running the SQL-lines file",
     .archiveStaysDue = true,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte,
     .terminatesMidway = true,
     .moreConfig = "SqlLinesRunTimeout = 2\n",
     .awaitedOnRestart = "The SQL-lines file took too long and is undone"},
    {.name = "EndlessQueryFromTheWeb",
     .misbehave =
         [](Servers& servers, const QString&, const QString&) {
             servers.http.answer(kSqlLinesPath, httpAnswer(200, kEndlessQuery));
         },
     .awaited = "The SQL-lines file took too long and is undone",
     .archiveStaysDue = false,
     .mostTime = 12s,
     .mostDiskGrowth = 4 * kMegabyte,
     .moreConfig = kSqlRunBounds},
    {.name = "OneHugeZeroblob",
     .misbehave =
         [](Servers&, const QString& served, const QString&) {
             writeFile(served + u'/' + kSyncArchive,
                       sqlLinesArchive("SELECT zeroblob(999999999);\n"));
         },
     .awaited = "The SQL-lines file took too much memory and is undone",
     .archiveStaysDue = false,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte,
     .archiveInstalled = true},
    {.name = "EndlessDistinct",
     .misbehave =
         [](Servers&, const QString& served, const QString&) {
             writeFile(served + u'/' + kSyncArchive,
                       sqlLinesArchive("SELECT count(DISTINCT i || 'and some more text') FROM "
                                       "(WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i+1 "
                                       "FROM c) SELECT i FROM c);\n"));
         },
     .awaited = "The SQL-lines file took too much memory and is undone",
     .archiveStaysDue = false,
     .mostTime = 28s,
     .mostDiskGrowth = 4 * kMegabyte,
     // Memory runs out first.
     .moreConfig = "SqlLinesRunTimeout = 25\n",
     .archiveInstalled = true},
    {.name = "BlobsFillTheDisk",
     .misbehave =
         [](Servers&, const QString& served, const QString&) {
             QByteArray lines = "CREATE TABLE big (v)\n";
             for (int i = 0; i < 30; ++i) {
                 lines += "INSERT INTO big VALUES (zeroblob(100000000))\n";
             }
             writeFile(served + u'/' + kSyncArchive, sqlLinesArchive(lines));
         },
     .awaited = "The SQL-lines file took too much disk and is undone",
     .archiveStaysDue = false,
     .mostTime = 10s,
     // The log holds what the run wrote, up to its bound.
     .mostDiskGrowth = 80 * kMegabyte,
     .moreConfig = kSqlRunBounds,
     .archiveInstalled = true},
    {.name = "GiantPictureOnTheHome",
     .misbehave =
         [](Servers&, const QString&, const QString& home) {
             const QDir tiles(home + u"/temporary/destacados"_s);
             const QStringList pictures = tiles.entryList(QDir::Files);
             ASSERT_FALSE(pictures.isEmpty());
             for (const QString& picture : pictures) {
                 writeFile(tiles.filePath(picture), giantJpeg());
             }
         },
     // The home has asked for the pictures, and shows none of them.
     .awaited = "A picture declares more pixels than it may show",
     .archiveStaysDue = false,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte},
    {.name = "ThousandsOfOneByteFiles",
     .misbehave =
         [](Servers&, const QString& served, const QString&) {
             // Only the pictures of the categories are due: 60,000 bytes, in as many blocks.
             writeFile(served + u"/VendoraMercado/fileinfo.dll"_s, "0\n9999999999\n0\n0\n0\n");
             QProcess python;
             python.start(u"python3"_s, {u"-c"_s,
                                         u"import sys,zipfile\n"
                                         "with zipfile.ZipFile(sys.argv[1],'w') as z:\n"
                                         " for i in range(60000): z.writestr(f'{i}.jpg','x')"_s,
                                         served + u"/VendoraMercado/categorias.zip"_s});
             python.waitForFinished();
         },
     .awaited = "Cannot extract",
     .archiveStaysDue = true,
     .mostTime = 15s,
     // The archive itself takes 6 MB; its files, 240 MB if let.
     .mostDiskGrowth = 8 * kMegabyte},
    {.name = "SyncDatabaseDeclaredLonger",
     .misbehave =
         [](Servers&, const QString& served, const QString&) {
             writeFile(served + u'/' + kSyncArchive,
                       withDeclaredSizeChanged(
                           zipOf(u"tramalux.sqlite"_s, QByteArray(100, 'q'), 1000), 1));
         },
     .awaited = "Cannot extract",
     .archiveStaysDue = true,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte},
    {.name = "SigtermDuringALargeExtraction",
     .misbehave =
         [](Servers&, const QString& served, const QString&) {
             // A megabyte and a half that inflates to 1.5 GiB.
             writeFile(served + u'/' + kSyncArchive,
                       zipOf(u"tramalux.sqlite"_s, QByteArray(qsizetype{64} * 1024, '0'),
                             qint64{24} * 1024));
         },
     .awaitedCommand = u"retr VendoraMercado/VENDORA2.zip"_s,
     .archiveStaysDue = true,
     .mostTime = 10s,
     .mostDiskGrowth = 2048 * kMegabyte,
     .terminatesMidway = true,
     .limitMB = 4096,
     // Well into the extraction, far from its end.
     .awaitedDiskGrowth = 64 * kMegabyte},
    {.name = "SigtermDuringEndlessHeaders",
     .misbehave =
         [](Servers& servers, const QString&, const QString&) {
             // A byte at a time, the head lasts far longer than the wait for the signal's answer.
             servers.http.trickle(
                 kSqlLinesPath,
                 "HTTP/1.1 200 OK\r\n" + QByteArray("X-Filler: a\r\n").repeated(1000), 20ms);
         },
     .archiveStaysDue = false,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte,
     .terminatesMidway = true,
     .awaitedRequest = "GET " + kSqlLinesPath + ' ',
     .sqlLinesTimeout = 60},
    {.name = "EndlessHeaders",
     .misbehave =
         [](Servers& servers, const QString&, const QString&) {
             servers.http.flood(kSqlLinesPath, "HTTP/1.1 200 OK\r\n",
                                "X-Filler: " + QByteArray(1000, 'a') + "\r\n");
         },
     .awaited = "Network error - download failed",
     .archiveStaysDue = false,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte},
    {.name = "PassiveReplyNamingAnotherHost",
     .misbehave = [](Servers& servers, const QString&,
                     const QString&) { servers.ftp.advertisePassiveAddress("127.0.0.2"); },
     .awaited = "Fetching the SQL-lines file from the web server",
     .archiveStaysDue = false,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte},
    {.name = "EndlessQueryInTheSyncDatabase",
     .misbehave =
         [](Servers&, const QString& served, const QString& home) {
             seedKeptRows(home);
             writeFile(served + u'/' + kSyncArchive,
                       alterTablesArchive(home, served, kEndlessQuery.trimmed().constData()));
         },
     .awaited = "The statements of the sync database took too long and its import is undone",
     .archiveStaysDue = false,
     .mostTime = 12s,
     .mostDiskGrowth = 8 * kMegabyte,
     .limitMB = 64,
     .moreConfig = kSqlRunBounds,
     .archiveInstalled = true},
    {.name = "HugeZeroblobInTheSyncDatabase",
     .misbehave =
         [](Servers&, const QString& served, const QString& home) {
             seedKeptRows(home);
             writeFile(served + u'/' + kSyncArchive,
                       alterTablesArchive(home, served, "SELECT zeroblob(999999999)"));
         },
     .awaited = "The statements of the sync database took too much memory and its import is undone",
     .archiveStaysDue = false,
     .mostTime = 10s,
     .mostDiskGrowth = 8 * kMegabyte,
     .limitMB = 64,
     .archiveInstalled = true},
    {.name = "SyncDatabaseStatementsFillTheDisk",
     .misbehave =
         [](Servers&, const QString& served, const QString& home) {
             seedKeptRows(home);
             writeFile(served + u'/' + kSyncArchive,
                       alterTablesArchive(home, served,
                                          "CREATE TABLE b AS WITH RECURSIVE c(i) AS (SELECT 1 "
                                          "UNION ALL SELECT i+1 FROM c LIMIT 900) "
                                          "SELECT zeroblob(1e6) FROM c"));
         },
     .awaited = "The statements of the sync database took too much disk and its import is undone",
     .archiveStaysDue = false,
     .mostTime = 10s,
     // The journal holds what the statements wrote, up to their bound.
     .mostDiskGrowth = 80 * kMegabyte,
     .limitMB = 64,
     .moreConfig = kSqlRunBounds,
     .archiveInstalled = true},
    {.name = "SigtermDuringAnEndlessStatementOfTheSyncDatabase",
     .misbehave =
         [](Servers&, const QString& served, const QString& home) {
             seedKeptRows(home);
             writeFile(served + u'/' + kSyncArchive,
                       alterTablesArchive(home, served, kEndlessQuery.trimmed().constData()));
         },
     .awaited = "Running the statements of the sync database",
     .archiveStaysDue = true,
     .mostTime = 10s,
     .mostDiskGrowth = 8 * kMegabyte,
     .terminatesMidway = true,
     .limitMB = 64,
     // Far longer than the wait for the signal's answer.
     .moreConfig = "SqlLinesRunTimeout = 60\n"},
    {.name = "SigtermDuringALargeImport",
     .misbehave =
         [](Servers&, const QString& served, const QString& home) {
             seedKeptRows(home);
             writeFile(served + u'/' + kSyncArchive,
                       syncDatabaseArchive(home, served, kLargeCatalogue));
         },
     // The articles are in, and the larger part, their tariffs, is under way.
     .awaited = "Copying the table TARIXPRODU",
     .archiveStaysDue = true,
     .mostTime = 20s,
     .mostDiskGrowth = 512 * kMegabyte,
     .terminatesMidway = true,
     .limitMB = 512},
    {.name = "SigtermDuringTheNetPriceRefresh",
     .misbehave =
         [](Servers&, const QString& served, const QString& home) {
             seedKeptRows(home);
             writeFile(served + u'/' + kSyncArchive,
                       syncDatabaseArchive(home, served, kLargeCatalogue));
         },
     // The import is kept; the refresh that follows it is under way.
     .awaited = "Refreshing the net prices",
     .archiveStaysDue = false,
     .mostTime = 30s,
     .mostDiskGrowth = 512 * kMegabyte,
     .terminatesMidway = true,
     .limitMB = 512,
     .articlesAfter = 100'000,
     .awaitedOffline = "Session started",
     .leavesNetPricesToMake = true},

    // Files whose transfer does not show them whole, and archives whose entries lie about where
    // and how large their bytes are.
    {.name = "SqlLinesWithoutALengthCutAtALineEnd",
     .misbehave =
         [](Servers& servers, const QString&, const QString&) {
             // Two of three statements, ended by the close: each line is whole.
             servers.http.answer(kSqlLinesPath, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"
                                                "DELETE FROM articles\nDELETE FROM tarixprodu\n");
         },
     .awaited = "Network error - download failed",
     .archiveStaysDue = false,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte},
    {.name = "SqlLinesWholeButEndingWithinALine",
     .misbehave =
         [](Servers& servers, const QString&, const QString&) {
             servers.http.answer(kSqlLinesPath,
                                 httpAnswer(200, "DELETE FROM articles\nINSERT INTO articles (co"));
         },
     .awaited = "The SQL-lines file ends within a line",
     .archiveStaysDue = false,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte},
    {.name = "SqlLinesOverTlsCutWithoutTheNotice",
     .misbehave =
         [](Servers& servers, const QString&, const QString&) {
             servers.http.useTls(webCertificate());
             servers.http.cut(kSqlLinesPath, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"
                                             "DELETE FROM articles\n");
         },
     .awaited = "Network error - download failed",
     .archiveStaysDue = false,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte},
    {.name = "SixtyPicturesSharingOneRegion",
     .misbehave =
         [](Servers&, const QString& served, const QString&) {
             // Only the pictures of the categories are due: 100 KB that would make 6 GB.
             writeFile(served + u"/VendoraMercado/fileinfo.dll"_s, "0\n9999999999\n0\n0\n0\n");
             writeFile(served + u"/VendoraMercado/categorias.zip"_s,
                       picturesArchive(60, 100 * kMegabyte, true));
         },
     .awaited = "Cannot extract",
     .archiveStaysDue = true,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte,
     .limitMB = 4096},
    {.name = "PicturesThatPassTheBoundOnlyTogether",
     .misbehave =
         [](Servers&, const QString& served, const QString&) {
             writeFile(served + u"/VendoraMercado/fileinfo.dll"_s, "0\n9999999999\n0\n0\n0\n");
             writeFile(served + u"/VendoraMercado/categorias.zip"_s,
                       picturesArchive(3, 40 * kMegabyte, false));
         },
     .awaited = "Cannot extract",
     .archiveStaysDue = true,
     .mostTime = 10s,
     .mostDiskGrowth = 4 * kMegabyte,
     .limitMB = 64},
    // Sync databases whose objects under the names of the app's tables are no tables of their
    // own, or make their rows as they are read: only tables are copied, within the bounds of
    // downloaded SQL.
    syncArchiveCase("ViewPosingAsTheArticles",
                    [](const QString& served, const QString& home) {
                        return syncDatabaseArchive(home, served,
                                                   "DROP TABLE articles; CREATE VIEW articles AS " +
                                                       kMillionsOfRows);
                    }),
    syncArchiveCase("ViewPosingAsTheTariffs",
                    [](const QString& served, const QString& home) {
                        return syncDatabaseArchive(
                            home, served,
                            "DROP TABLE tarixprodu; CREATE VIEW tarixprodu AS "
                            "SELECT * FROM (" +
                                kMillionsOfRows + "), tarifes");
                    }),
    syncArchiveCase("VirtualTablePosingAsTheBrands",
                    [](const QString& served, const QString& home) {
                        return syncDatabaseArchive(
                            home, served,
                            "DROP TABLE MARCAS; CREATE VIRTUAL TABLE MARCAS USING "
                            "rtree(id, low, high); INSERT INTO MARCAS VALUES "
                            "(1, 0, 1)");
                    }),
    syncArchiveCase("TriggerThatTheMigrationsWouldStart",
                    [](const QString& served, const QString& home) {
                        return syncDatabaseArchive(
                            home, served,
                            "INSERT INTO Categorias (codigo) VALUES ('T');"
                            "CREATE TRIGGER endless AFTER UPDATE ON Categorias "
                            "BEGIN " +
                                kEndlessQuery.toStdString() + " END");
                    }),
    {.name = "ColumnThatMakesMegabytesOfEachRow",
     .misbehave =
         [](Servers&, const QString& served, const QString& home) {
             seedKeptRows(home);
             writeFile(
                 served + u'/' + kSyncArchive,
                 syncDatabaseArchive(home, served, descriptionsMadeAsRead("zeroblob(4000000)")));
         },
     .awaited = "The import of the sync database took too much disk and is undone",
     .archiveStaysDue = false,
     .mostTime = 10s,
     // The journal holds what the copy wrote, up to its bound.
     .mostDiskGrowth = 80 * kMegabyte,
     .limitMB = 64,
     .moreConfig = kSqlRunBounds,
     .archiveInstalled = true},
    {.name = "ColumnThatTakesLongToMake",
     .misbehave =
         [](Servers&, const QString& served, const QString& home) {
             seedKeptRows(home);
             writeFile(served + u'/' + kSyncArchive,
                       syncDatabaseArchive(
                           home, served,
                           descriptionsMadeAsRead(
                               "length(hex(zeroblob(4000000 + length(codic_article))))")));
         },
     .awaited = "The import of the sync database took too long and is undone",
     .archiveStaysDue = false,
     .mostTime = 12s,
     .mostDiskGrowth = 8 * kMegabyte,
     .limitMB = 64,
     .moreConfig = kSqlRunBounds,
     .archiveInstalled = true},
    // Sync databases that are faulty files: each is refused as the file's own fault, not due
    // again, and the session starts on the device's database, which is sound.
    syncArchiveCase(
        "SyncDatabaseWhoseHeaderDeclares2GB",
        [](const QString& served,
           const QString&
               home) { return archiveOfSyncFile(served, faultySyncFile(served, 28, 4, 524'288)); },
        true),
    syncArchiveCase(
        "SyncDatabaseCutShort",
        [](const QString& served,
           const QString&
               home) { return archiveOfSyncFile(served, faultySyncFile(served, 0, 0, 0, 6000)); },
        true),
    syncArchiveCase(
        "SyncDatabaseOfAPageSizeThatIsNone",
        [](const QString& served,
           const QString&
               home) { return archiveOfSyncFile(served, faultySyncFile(served, 16, 2, 3000)); },
        true),
    syncArchiveCase(
        "SyncDatabaseThatIsAWebPage",
        [](const QString& served,
           const QString&
               home) { return archiveOfSyncFile(served, "<html><body>Not found</body></html>"); },
        true),
};

/// Each case starts the real app on a home that has synced once, with the servers' bounds scaled
/// down to a megabyte and two seconds, and a hostile answer in the second sync.
class HostileServersTest : public testing::TestWithParam<HostileCase> {
protected:
    static void SetUpTestSuite()
    {
        s_prepared = new QTemporaryDir;
        copyFolder(QStringLiteral(VENDORA_SAMPLE_DIR) + u"/ftp"_s, served());
        Servers servers(served());
        const QString config = s_prepared->filePath(u"config.toml"_s);
        writeFile(config, servers.config());
        AppProcess app({u"--home"_s, home(), u"--config"_s, config});
        ASSERT_TRUE(app.waitForOutput("savefiledownload 4")) << app.output().toStdString();
        app.terminate();
        ASSERT_EQ(app.waitForExit(), 0);
        s_articles = articles(home());
        ASSERT_GT(s_articles, 0);
    }

    static void TearDownTestSuite() { delete s_prepared; }

    static QString served() { return s_prepared->filePath(u"served"_s); }
    static QString home() { return s_prepared->filePath(u"home"_s); }

    static void copyFolder(const QString& from, const QString& to)
    {
        ASSERT_EQ(QProcess::execute(u"cp"_s, {u"-a"_s, from, to}), 0);
    }

    /// The bounds scaled down.
    static QString writeConfig(const Servers& servers, const QString& folder,
                               const HostileCase& given)
    {
        const QString path = folder + u"/config.toml"_s;
        const QString bounds = u"FtpTimeout = %2\nSqlLinesTimeout = %3\nmaxSyncArchiveMB = %1\n"
                               "maxExtractedMB = %1\nmaxSqlLinesMB = %1\nmaxWebFileMB = %1\n"_s;
        writeFile(path, servers.config() + given.moreConfig +
                            bounds.arg(given.limitMB)
                                .arg(given.ftpTimeout)
                                .arg(given.sqlLinesTimeout)
                                .toUtf8());
        return path;
    }

    static qint64 articles(const QString& home)
    {
        Database database;
        if (!database.open(home + u"/temporary/database/tramalux.sqlite"_s) ||
            database.value("PRAGMA integrity_check").toText() != u"ok") {
            return -1;
        }
        return database.value("SELECT count(*) FROM articles").toInteger();
    }

    static qint64 articlesWithoutNetPrice(const QString& home)
    {
        Database database;
        database.open(home + u"/temporary/database/tramalux.sqlite"_s);
        return database.value("SELECT count(*) FROM articles WHERE preunet IS NULL").toInteger();
    }

    static QByteArray syncStamp(const QString& home)
    {
        return readFile(home + u"/temporary/devicefileinfo.txt"_s).value_or(QByteArray());
    }

    inline static QTemporaryDir* s_prepared = nullptr;
    inline static qint64 s_articles = 0;
};

TEST_P(HostileServersTest, TheAppStaysUpWithinItsBoundsAndKeepsItsData)
{
    const HostileCase& given = GetParam();
    const QTemporaryDir folder;
    const QString servedCopy = folder.filePath(u"served"_s);
    const QString homeCopy = folder.filePath(u"home"_s);
    copyFolder(served(), servedCopy);
    copyFolder(home(), homeCopy);
    writeFile(servedCopy + u"/VendoraMercado/fileinfo.dll"_s, kDueSyncOnly);
    // A sync archive that fits the scaled bounds, and after whose import the SQL-lines file is
    // fetched from the web server.
    writeFile(servedCopy + u'/' + kSyncArchive, zipOf(u"BrelvantaPC.dll"_s, "SELECT 1\n"));
    const qint64 homeSize = folderSize(homeCopy);
    const QByteArray stamp = syncStamp(homeCopy);

    Servers servers(servedCopy);
    given.misbehave(servers, servedCopy, homeCopy);
    const QStringList kept = keptRows(homeCopy, false);
    QElapsedTimer clock;
    clock.start();
    AppProcess app(
        {u"--home"_s, homeCopy, u"--config"_s, writeConfig(servers, folder.path(), given)});

    qint64 mostDisk = 0;
    qint64 leastLeft = std::numeric_limits<qint64>::max();
    const auto measureDisk = [&] {
        mostDisk = std::max(mostDisk, folderSize(homeCopy) - homeSize);
        leastLeft = std::min(leastLeft, QStorageInfo(homeCopy).bytesAvailable());
    };
    const auto awaited = [&] {
        const bool commanded =
            given.awaitedCommand.isEmpty() ||
            std::ranges::any_of(servers.ftp.commands(), [&](const QString& command) {
                return command.startsWith(given.awaitedCommand, Qt::CaseInsensitive);
            });
        const bool requested =
            given.awaitedRequest.isEmpty() ||
            std::ranges::any_of(servers.http.requests(), [&](const QByteArray& request) {
                return request.startsWith(given.awaitedRequest);
            });
        return commanded && requested && mostDisk >= given.awaitedDiskGrowth &&
               app.output().contains(given.awaited);
    };
    const qint64 freeBefore = freeDisk(homeCopy);
    bool arrived = false;
    while (!(arrived = awaited()) && clock.elapsed() < 30'000) {
        measureDisk();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // Back at once when the app prints; the servers and the disk are looked at as often.
        app.waitForMoreOutput(10ms);
    }
    ASSERT_TRUE(arrived) << app.output().toStdString()
                         << servers.http.requests().join().toStdString();
    const double seconds = static_cast<double>(clock.elapsed()) / 1000;
    if (!given.terminatesMidway) {
        // Done with the rest of the sync too, and still up.
        ASSERT_TRUE(app.waitForOutput("Session started")) << app.output().toStdString();
        QThread::msleep(static_cast<unsigned long>(given.settle.count()));
        measureDisk();
    }
    const qint64 memory = peakMemory(app.processId());

    QElapsedTimer ending;
    ending.start();
    app.terminate();
    EXPECT_EQ(app.waitForExit(), 0) << app.output().toStdString();
    const qint64 endingMs = ending.elapsed();
    measureDisk();

    if (given.leavesNetPricesToMake) {
        EXPECT_EQ(articlesWithoutNetPrice(homeCopy), given.articlesAfter)
            << "the refresh was over before the signal";
    }
    if (given.terminatesMidway) {
        // Nothing unfinished stays for a start without servers either.
        const QString offline = folder.filePath(u"offline.toml"_s);
        writeFile(offline,
                  u"FtpHost = \"localhost\"\nFtpPort = %1\nURL = \"http://127.0.0.1:%1/\"\n"
                  "urlCheckInternet = \"http://127.0.0.1:%1/\"\nHostKvController = \"\"\n"_s
                      .arg(unusedPort())
                      .toUtf8());
        AppProcess restarted({u"--home"_s, homeCopy, u"--config"_s, offline});
        EXPECT_TRUE(restarted.waitForOutput(given.awaitedOffline))
            << restarted.output().toStdString();
        restarted.terminate();
        EXPECT_EQ(restarted.waitForExit(), 0);
    }

    std::cout << given.name << ": " << seconds << " s, peak memory " << memory / kMegabyte
              << " MB, disk at most " << mostDisk / 1024 << " KB over the home, at least "
              << leastLeft / kMegabyte << " MB of " << freeBefore / kMegabyte
              << " MB left free, ended in " << endingMs << " ms\n";
    EXPECT_LT(seconds, static_cast<double>(given.mostTime.count()));
    EXPECT_LT(memory, 400 * kMegabyte);
    EXPECT_LT(mostDisk, given.mostDiskGrowth);
    EXPECT_LT(endingMs, 1000) << app.output().toStdString();
    EXPECT_GE(leastLeft, kFreeSpaceReserve);
    EXPECT_EQ(servers.ftp.misdirectedConnections(), 0);
    if (given.articlesAfter == 0) {
        EXPECT_LT(folderSize(homeCopy) - homeSize, 256 * 1024) << "something hostile stayed";
    }
    EXPECT_EQ(articles(homeCopy), given.articlesAfter == 0 ? s_articles : given.articlesAfter);
    EXPECT_EQ(keptRows(homeCopy, false), kept);
    if (given.articlesAfter != 0) {
        // Net prices that an import left to make are made by the next start at the latest.
        EXPECT_EQ(articlesWithoutNetPrice(homeCopy), 0);
    }
    if (given.archiveStaysDue) {
        EXPECT_EQ(syncStamp(homeCopy), stamp);
    }
    if (given.archiveInstalled) {
        EXPECT_NE(syncStamp(homeCopy), stamp);
    }
    given.check(servedCopy);

    if (!given.awaitedOnRestart.isEmpty()) {
        QElapsedTimer again;
        again.start();
        AppProcess restarted(
            {u"--home"_s, homeCopy, u"--config"_s, writeConfig(servers, folder.path(), given)});
        ASSERT_TRUE(restarted.waitForOutput(given.awaitedOnRestart))
            << restarted.output().toStdString();
        std::cout << given.name << ", restarted: dealt with in " << again.elapsed() << " ms\n";
        EXPECT_LT(again.elapsed(), 5000);
        restarted.terminate();
        EXPECT_EQ(restarted.waitForExit(), 0);
        EXPECT_EQ(articles(homeCopy), s_articles);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileServersTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vendora
