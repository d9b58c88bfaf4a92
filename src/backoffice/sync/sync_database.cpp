#include "backoffice/sync/sync_database.h"

#include "backoffice/sync/archives.h"
#include "backoffice/sync/import_steps.h"
#include "backoffice/sync/sync_file.h"
#include "backoffice/sync/sync_tables.h"
#include "backoffice/sync/table_copy.h"
#include "core/database/layout.h"
#include "core/database/stored_settings.h"
#include "core/device/receipt_outbox.h"
#include "core/myapp.h"
#include "platform/console.h"
#include "platform/sql/run_bounds.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <algorithm>

namespace vendora {
namespace {

/// In kilobytes. An import is fastest when every page that it changes stays in memory until the
/// commit; those that do not fit are written out and read back.
constexpr qint64 kLeastImportCache = 32'768;
constexpr qint64 kMostImportCache = 262'144;

/// As SQLite reads a negative size: in kilobytes.
qint64 importCacheSize(const QString& syncDatabase)
{
    const qint64 kilobytes = QFileInfo(syncDatabase).size() / 1024 * 5 / 4;
    return -std::clamp(kilobytes, kLeastImportCache, kMostImportCache);
}

void setCacheSize(Database& database, qint64 size)
{
    database.executeOnce("PRAGMA cache_size = " + std::to_string(size));
}

/// The statements that the back office wants run before the copy are downloaded SQL.
SqlRunEnd runAlterTables(Database& database, SqlRunBounds& bounds)
{
    if (!bringsRows(database, "ALTERTABLES")) {
        return bounds.state();
    }
    const auto statements = database.select("SELECT SQL FROM bdaux.ALTERTABLES", {},
                                            [](const SqlRow& row) { return row.text(0); });
    qCInfo(console) << "Running the statements of the sync database";
    for (const QString& statement : statements) {
        if (bounds.state() != SqlRunEnd::Within) {
            break;
        }
        runDownloaded(database, statement.toUtf8());
    }
    return bounds.state();
}

/// Favourites are the customer's own work: the back office's only fill an empty table.
void mergeFavourites(Database& database, const std::string& table, const std::string& key,
                     const QString& user)
{
    if (!database.value("SELECT 1 FROM main." + table + " LIMIT 1").toBool()) {
        copyTable(database, {.name = table.c_str()});
    }
    database.execute("DELETE FROM " + table + " WHERE rowid NOT IN (SELECT min(rowid) FROM " +
                     table + " GROUP BY " + key + ", ifnull(usuario, ''))");
    database.execute("DELETE FROM " + table + " WHERE ifnull(usuario, '') NOT IN ('', ?)", {user});
}

void dropTilesOfMissingBrands(Database& database)
{
    database.execute("DELETE FROM DESTACADOS WHERE TIPO = 'M' "
                     "AND NOT EXISTS (SELECT 1 FROM articles WHERE marca = DESTACADOS.CODIGO)");
}

/// One row for each article, whatever number of unit rows give its sale unit: the last of them, the
/// one whose factor the price rules take.
void priceUntariffedSaleUnits(Database& database)
{
    database.execute(
        "INSERT INTO tarixprodu (codic_tarifa, codic_article, unidadmedida, preu) "
        "SELECT '', a.codic_article, a.unidadmedidaventa, a.tarifa1 * u.cantidad "
        "FROM articles a JOIN unidadmedida_producto u ON u.rowid = "
        "  (SELECT max(rowid) FROM unidadmedida_producto "
        "   WHERE codic_article = a.codic_article AND unidadmedida = a.unidadmedidaventa) "
        "WHERE a.unidadmedidaventa NOT IN ('', ifnull(a.unidadmedida, '')) "
        "  AND NOT EXISTS (SELECT 1 FROM tarixprodu WHERE codic_article = a.codic_article)");
}

void fitToCustomer(Database& database)
{
    deleteSupersededPrices(database, u"T1"_s);
    deleteSupersededPrices(database, u"T5"_s);
    raiseMinimumQuantities(database);
    priceUntariffedSaleUnits(database);
    // The back office's own documents now stand for the orders sent from this device.
    database.execute("DELETE FROM capventa");
    database.execute("DELETE FROM linventa");
}

/// Net prices follow from the catalogue and the tariffs that arrive, and are computed once the
/// customer's records have been read. Until then they are absent, so that a start after an end
/// between the two steps computes them (`IniciaSessio`).
void setNetPricesAside(MyApp& myapp)
{
    if (!myapp.settings.isObradorNiveo()) {
        myapp.dbConn.execute("UPDATE articles SET preunet = NULL WHERE preunet IS NOT NULL");
    }
}

ImportOutcome undone(SqlRunEnd end)
{
    return refusesPayload(end) ? ImportOutcome::Refused : ImportOutcome::Failed;
}

/// The whole import is held to the bounds of downloaded SQL: what the file brings is the back
/// office's, and so is what reading it takes. Its memory may grow by the cache that the import
/// gives itself besides.
ImportOutcome importTables(MyApp& myapp, qint64 cacheBytes)
{
    Database& database = myapp.dbConn;
    SqlRunLimits limits = downloadedSqlLimits(myapp);
    limits.memoryBytes += cacheBytes;
    SqlRunBounds bounds(database, limits);
    Transaction transaction(database);
    if (const SqlRunEnd altered = runAlterTables(database, bounds); altered != SqlRunEnd::Within) {
        qCInfo(console).noquote() << "The statements of the sync database" << endOfRun(altered)
                                  << "and its import is undone";
        return undone(altered);
    }
    if (!restoreAppTables(database)) {
        return ImportOutcome::Failed;
    }
    for (const SyncTable& table : syncTables()) {
        if (database.stopRequested() || bounds.state() != SqlRunEnd::Within) {
            break;
        }
        copyTable(database, table);
    }
    // The receipts as the back office lists them now, when it has sent them.
    const bool listsReceipts = bringsRows(database, "CAPCOBROS");
    if (!myapp.settings.isValdoriaFogones()) {
        mergeFavourites(database, "CAPFAVORITOS", "NOM", myapp.usuario);
        mergeFavourites(database, "FAVORITOS", "CODIC_ARTICLE, codi", myapp.usuario);
    }
    dropTilesOfMissingBrands(database);
    if (myapp.isLoggedIn()) {
        fitToCustomer(database);
    }
    setNetPricesAside(myapp);
    if (const SqlRunEnd copied = bounds.finish(); copied != SqlRunEnd::Within) {
        qCInfo(console).noquote() << "The import of the sync database" << endOfRun(copied)
                                  << "and is undone";
        return undone(copied);
    }
    if (database.stopRequested()) {
        qCInfo(console) << "The import of the sync database was stopped and is undone";
        return ImportOutcome::Failed;
    }
    if (!transaction.commit()) {
        return ImportOutcome::Failed;
    }
    if (listsReceipts) {
        reviewDeliveredPayments(myapp);
    }
    if (myapp.settings.isDunor() && bringsRows(database, "RUTES_SEMANALS")) {
        myapp.rutesSemana = true;
    }
    return ImportOutcome::Imported;
}

/// Puts the local database on a rollback journal for as long as it lives, when it is on a
/// write-ahead log. The journal holds only the pages that were there before, so the many pages that
/// an import adds are written once, where the log would have them written twice: into the log and,
/// at the checkpoint, into the file. Either way a commit is whole or absent after a power cut.
class RollbackJournal {
public:
    explicit RollbackJournal(Database& database)
        : m_database(database), m_wasLog(mode() == u"wal"_s)
    {
        if (m_wasLog) {
            m_database.executeOnce("PRAGMA main.journal_mode = DELETE");
        }
    }

    ~RollbackJournal()
    {
        if (m_wasLog && !m_database.executeOnce("PRAGMA main.journal_mode = WAL")) {
            qCWarning(console).noquote()
                << "The database keeps a rollback journal:" << m_database.lastError();
        }
    }

    Q_DISABLE_COPY_MOVE(RollbackJournal)

private:
    QString mode() { return m_database.value("PRAGMA main.journal_mode").toText(); }

    Database& m_database;
    bool m_wasLog;
};

/// A journal or a log beside a database would be replayed into it when it opens, and a journal's
/// rollback deletes whatever file it names. None that came from outside may stay.
void removeCompanions(const QString& path)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        QFile::remove(path + QLatin1StringView(suffix));
    }
}

/// Read only, and taken as it stands: SQLite looks for no journal or log beside it, so none can be
/// replayed.
QString unchangingUri(const QString& path)
{
    QUrl uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    uri.setQuery(u"mode=ro&immutable=1"_s);
    return uri.toString(QUrl::FullyEncoded);
}

/// A fault of the downloaded file is the file's: it is refused, and the device's database, which
/// has not changed, goes on.
ImportOutcome refuseFaultyFile(MyApp& myapp, const QString& fault)
{
    qCWarning(console).noquote() << "The sync database is refused, as the file fails:" << fault;
    return myapp.dbConn.stopRequested() ? ImportOutcome::Failed : ImportOutcome::Refused;
}

ImportOutcome importAttached(MyApp& myapp, const QString& path)
{
    Database& database = myapp.dbConn;
    const RollbackJournal journal(database);
    if (!database.attach(unchangingUri(path), "bdaux")) {
        return refuseFaultyFile(myapp, database.lastError());
    }
    // Read in place, rather than copied page by page into the cache, where it would compete for
    // room with the pages being written.
    database.executeOnce("PRAGMA bdaux.mmap_size = " + std::to_string(QFileInfo(path).size()));
    // Indexes are built much faster when they fit in memory.
    const qint64 usualCache = database.value("PRAGMA cache_size").toInteger();
    const qint64 cache = importCacheSize(path);
    setCacheSize(database, cache);
    const ImportOutcome imported = importTables(myapp, -cache * 1024);
    // What follows an import goes through the articles and the tariffs again: the tidying, the
    // net prices and reading the catalogue, which then shrinks the cache (`ReadArticles`).
    if (imported != ImportOutcome::Imported) {
        setCacheSize(database, usualCache);
    }
    database.execute("DETACH DATABASE bdaux");
    return imported;
}

ImportOutcome importFile(MyApp& myapp, const QString& path)
{
    removeCompanions(path);
    if (const std::optional<QString> fault = dropViewsAndTriggers(path)) {
        return refuseFaultyFile(myapp, *fault);
    }
    AlterTable(path);
    removeCompanions(path);
    const ImportOutcome imported = importAttached(myapp, path);
    // Where reading the file failed, the file is checked whole, which a sound one need not be.
    if (imported == ImportOutcome::Failed && !myapp.dbConn.stopRequested()) {
        if (const std::optional<QString> fault = syncFileFault(path, downloadedSqlLimits(myapp))) {
            return refuseFaultyFile(myapp, *fault);
        }
    }
    return imported;
}

} // namespace

ImportOutcome ImportarSincro2(MyApp& myapp)
{
    const QString path = inboxPath(myapp, kSyncDatabaseFile);
    qCInfo(console) << "Importing the sync database";
    const ImportOutcome imported = [&] {
        const ImportStop stop(myapp.dbConn);
        return importFile(myapp, path);
    }();
    QFile::remove(path);
    removeCompanions(path);
    // What downloaded statements, or an import undone, wrote ahead stays on the disk until this.
    SqlRunBounds::releaseLog(myapp.dbConn);
    return imported;
}

} // namespace vendora
