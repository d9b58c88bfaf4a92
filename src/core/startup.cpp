#include "core/startup.h"

#include "core/database/layout.h"
#include "core/device/device_files.h"
#include "core/myapp.h"
#include "platform/archive/zip.h"
#include "platform/console.h"
#include "platform/files/durable.h"
#include "platform/files/files.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace vendora {
namespace {

const QString kStarterDatabase = u":/tramalux.sqlite"_s;

void createAppFolders(const MyApp& myapp)
{
    const QDir data(myapp.directoriCache);
    for (const QString& name :
         {u"database"_s, u"highlights"_s, u"destacados"_s, u"categorias"_s, u"Docs"_s, u"Tmp"_s}) {
        data.mkdir(name);
    }
    const QDir temporary(myapp.platform.folders.temporary);
    temporary.mkdir(u"Images"_s);
    temporary.mkdir(u"documentoscomerciales"_s);
}

void removeJournals(const QString& database)
{
    for (const QString& suffix : {u"-wal"_s, u"-shm"_s, u"-journal"_s}) {
        QFile::remove(database + suffix);
    }
}

void adoptDatabaseFromDocuments(const MyApp& myapp)
{
    const QString source = myapp.platform.folders.documents + u"/tramalux.sqlite"_s;
    if (!QFile::exists(source) || !copyFile(source, myapp.pathDB)) {
        return;
    }
    // The journals of the replaced file would be played into the new one.
    removeJournals(myapp.pathDB);
    QFile::remove(source);
}

/// The tables that the app makes on a new device, as its schema names them.
QStringList baseTables()
{
    static const QRegularExpression created(u"^CREATE TABLE IF NOT EXISTS (\\w+)"_s);
    QStringList tables;
    for (const QString& line : readLines(u":/sql/schema/schema.sql"_s)) {
        if (const QRegularExpressionMatch match = created.match(line); match.hasMatch()) {
            tables.append(match.captured(1));
        }
    }
    return tables;
}

/// Whether the database lacks tables that the app makes at first, and keeps no cart: what a first
/// start of an earlier version left when a full disk or the app's end cut it short.
bool isUnfinished(Database& database)
{
    const auto has = [&](const QString& table) {
        return database
                   .value("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? "
                          "COLLATE NOCASE",
                          {table})
                   .toInteger() > 0;
    };
    const QStringList tables = baseTables();
    return !std::all_of(tables.begin(), tables.end(), has) &&
           (!has(u"LinVentaTemp"_s) ||
            database.value("SELECT count(*) FROM LinVentaTemp").toInteger() == 0);
}

/// Why the database cannot be used: it cannot be read, or it is damaged. SQLite's quick check reads
/// every page of the file, and finds it damaged where they do not make up its tables and indexes.
std::optional<QString> faultOf(Database& database)
{
    QStringList found;
    if (!database.forEach("PRAGMA quick_check", {},
                          [&](const SqlRow& row) { found.append(row.text(0)); })) {
        return database.lastError();
    }
    if (found != QStringList{u"ok"_s}) {
        return u"the database is damaged: "_s + found.value(0);
    }
    return std::nullopt;
}

/// Makes the database beside its place, and moves it there only once it is whole, so that no
/// start finds a part of it. Gives why it could not be made.
std::optional<QString> installDatabase(MyApp& myapp)
{
    writeInstallDate(myapp);
    const QString made = myapp.pathDB + u".new"_s;
    QFile::remove(made);
    removeJournals(made);
    QString error;
    {
        Database database;
        if (hasStarterDatabase() ? !copyFile(kStarterDatabase, made)
                                 : !(database.open(made) && creaDatabase(database))) {
            error = hasStarterDatabase() ? u"the starter database cannot be copied"_s
                                         : database.lastError();
        } else if (database.close(); !AlterTable(made)) {
            error = u"the disk cannot keep its layout"_s;
        }
    }
    if (error.isEmpty()) {
        // The journals of a file that it replaces would be played into it.
        removeJournals(myapp.pathDB);
        if (moveOverDurably(made, myapp.pathDB)) {
            return std::nullopt;
        }
        error = u"it cannot take its place"_s;
    }
    QFile::remove(made);
    removeJournals(made);
    return u"the database cannot be made: "_s + error;
}

/// Makes the database where there is none, or where a first start was cut short in making it;
/// checks the one that there is, and brings it up to the current layout. Gives why it cannot be
/// used.
std::optional<QString> readyDatabase(MyApp& myapp)
{
    if (QFileInfo(myapp.pathDB).size() > 0) {
        // Holding the file alone, SQLite keeps the index of its log in memory, for which a full
        // disk has no room.
        Database database;
        database.open(myapp.pathDB, Database::Locking::Exclusive);
        if (std::optional<QString> fault = faultOf(database)) {
            return fault;
        }
        if (!isUnfinished(database)) {
            database.close();
            AlterTable(myapp.pathDB);
            return std::nullopt;
        }
    }
    return installDatabase(myapp);
}

void openDatabase(MyApp& myapp)
{
    myapp.dbConn.open(myapp.pathDB);
    // With a write-ahead log, a change to the cart costs one disk flush.
    if (!myapp.dbConn.executeOnce("PRAGMA journal_mode = WAL")) {
        // A full disk has no room for the log's index. A sole user can keep it in memory, and so
        // at least read the catalogue and the cart.
        myapp.dbConn.open(myapp.pathDB, Database::Locking::Exclusive);
    }
}

void removeStaleDownloads(const MyApp& myapp)
{
    for (const QString& name :
         {u"destacados.zip"_s, u"highlights.zip"_s, u"VENDORA2.zip"_s, u"VENDORA2.txt"_s}) {
        QFile::remove(myapp.dataPath(name));
    }
    discardUnfinishedExtractions(myapp.directoriCache);
    // Working files that can hold a password, should the app have been killed in their transfer.
    QFile::remove(myapp.dataPath(u"user.dll"_s));
    QFile::remove(myapp.platform.folders.documents + u"/token.dll"_s);
}

} // namespace

bool hasStarterDatabase()
{
    return QFile::exists(kStarterDatabase);
}

void prepareStorage(MyApp& myapp)
{
    createAppFolders(myapp);
    delFiles(u"Tmp"_s, myapp.directoriCache);
    adoptDatabaseFromDocuments(myapp);
    if (const std::optional<QString> fault = readyDatabase(myapp)) {
        // The file stays as it is, and with it the customer's cart; the session start says so.
        qCWarning(console).noquote() << "The device's database cannot be used:" << *fault;
        myapp.dbConn.withdraw(*fault);
        return;
    }
    openDatabase(myapp);
    myapp.hooks.copyInitialFiles();
    initFileInfo(myapp);
    myapp.awaitingCustomerData = readAwaitingCustomerData(myapp);
    removeStaleDownloads(myapp);
}

} // namespace vendora
