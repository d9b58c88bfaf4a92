#include "core/startup.h"

#include "core/database/layout.h"
#include "core/device/device_files.h"
#include "core/myapp.h"
#include "platform/archive/zip.h"
#include "platform/files/files.h"

#include <QDir>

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

/// Whether there is a local database. A first start that was cut short leaves a file without
/// tables.
bool hasDatabase(const MyApp& myapp)
{
    Database database;
    return QFile::exists(myapp.pathDB) && database.open(myapp.pathDB) &&
           database.value("SELECT count(*) FROM sqlite_master") != SqlValue(0);
}

void adoptDatabaseFromDocuments(const MyApp& myapp)
{
    const QString source = myapp.platform.folders.documents + u"/tramalux.sqlite"_s;
    if (!QFile::exists(source) || !copyFile(source, myapp.pathDB)) {
        return;
    }
    // The journals of the replaced file would be played into the new one.
    for (const QString& suffix : {u"-wal"_s, u"-shm"_s, u"-journal"_s}) {
        QFile::remove(myapp.pathDB + suffix);
    }
    QFile::remove(source);
}

void installDatabase(MyApp& myapp)
{
    writeInstallDate(myapp);
    if (!copyFile(kStarterDatabase, myapp.pathDB)) {
        creaDatabase(myapp);
    }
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
    if (!hasDatabase(myapp)) {
        installDatabase(myapp);
    }
    AlterTable(myapp.pathDB);
    openDatabase(myapp);
    myapp.hooks.copyInitialFiles();
    initFileInfo(myapp);
    myapp.awaitingCustomerData = readAwaitingCustomerData(myapp);
    removeStaleDownloads(myapp);
}

} // namespace vendora
