#include "backoffice/sync/sync_database.h"

#include "backoffice/sync/archives.h"
#include "backoffice/sync/import_steps.h"
#include "backoffice/sync/sync_tables.h"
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
constexpr qint64 kMostImportCache = 131'072;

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

/// SQLite itself would take an empty file for a database without tables.
bool isDatabase(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(15) == "SQLite format 3";
}

bool hasRows(Database& database, const std::string& table)
{
    return database.value("SELECT 1 FROM " + table + " LIMIT 1").toBool();
}

bool bringsRows(Database& database, const std::string& table)
{
    const SqlValue exists = database.value(
        "SELECT 1 FROM bdaux.sqlite_master WHERE name = ? COLLATE NOCASE", {table.c_str()});
    return exists.toBool() && hasRows(database, "bdaux." + table);
}

/// The statements that the back office wants run before the copy are downloaded SQL, held to the
/// bounds of the SQL-lines file.
SqlRunEnd runAlterTables(MyApp& myapp)
{
    Database& database = myapp.dbConn;
    if (!bringsRows(database, "ALTERTABLES")) {
        return SqlRunEnd::Within;
    }
    const auto statements = database.select("SELECT SQL FROM bdaux.ALTERTABLES", {},
                                            [](const SqlRow& row) { return row.text(0); });
    SqlRunBounds bounds(database, downloadedSqlLimits(myapp));
    qCInfo(console) << "Running the statements of the sync database";
    for (const QString& statement : statements) {
        if (bounds.state() != SqlRunEnd::Within) {
            break;
        }
        runDownloaded(database, statement.toUtf8());
    }
    return bounds.finish();
}

std::string quoted(const QString& name)
{
    return '"' + QString(name).replace(u'"', u"\"\""_s).toStdString() + '"';
}

/// Whether copying every column gives the rows that copying `columns` would: the sync database's
/// table has the local columns in their order, and those that are not copied have no default here
/// and are empty there.
bool copiesWhole(Database& database, const std::string& table, const std::string& columns)
{
    constexpr auto kColumns = "SELECT name, dflt_value IS NOT NULL FROM pragma_table_info(?1, ?2)";
    const auto read = [](const SqlRow& row) { return std::pair(row.text(0), row.integer(1) != 0); };
    const auto local = database.select(kColumns, {table.c_str(), "main"}, read);
    const auto arrived = database.select(kColumns, {table.c_str(), "bdaux"}, read);
    const auto sameName = [](const auto& one, const auto& other) {
        return one.first.compare(other.first, Qt::CaseInsensitive) == 0;
    };
    if (local.empty() || !std::ranges::equal(local, arrived, sameName)) {
        return false;
    }
    QSet<QString> copied;
    for (const QString& column : QString::fromStdString(columns).split(u',')) {
        copied.insert(column.trimmed().toLower());
    }
    std::string filled;
    for (const auto& [name, hasDefault] : local) {
        if (copied.contains(name.toLower())) {
            continue;
        }
        if (hasDefault) {
            return false;
        }
        filled += (filled.empty() ? "" : " OR ") + quoted(name) + " IS NOT NULL";
    }
    return filled.empty() ||
           database.value("SELECT 1 FROM bdaux." + table + " WHERE " + filled + " LIMIT 1")
               .isNull();
}

/// SQLite copies the indexes along with whole rows only. For a choice of columns it is faster to
/// build them afterwards than to keep them up to date.
bool insertByName(Database& database, const std::string& table, const std::string& columns)
{
    if (copiesWhole(database, table, columns)) {
        return database.execute("INSERT INTO main." + table + " SELECT * FROM bdaux." + table);
    }
    std::string dropIndexes;
    std::vector<std::string> createIndexes;
    database.forEach("SELECT quote(name), sql FROM main.sqlite_master "
                     "WHERE type = 'index' AND tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL",
                     {table.c_str()}, [&](const SqlRow& index) {
                         dropIndexes.append("DROP INDEX main.").append(index.bytes(0)).append(";");
                         createIndexes.emplace_back(index.bytes(1));
                     });
    return database.executeOnce(dropIndexes) &&
           database.execute("INSERT INTO main." + table + " (" + columns + ") SELECT " + columns +
                            " FROM bdaux." + table) &&
           std::ranges::all_of(createIndexes,
                               [&](const std::string& sql) { return database.executeOnce(sql); });
}

bool insertByPosition(Database& database, const std::string& table, const std::string& columns)
{
    return database.execute("INSERT INTO main." + table + " SELECT " + columns + " FROM bdaux." +
                            table);
}

void copyTable(Database& database, const SyncTable& table)
{
    const std::string name = table.name;
    if (!bringsRows(database, name)) {
        return;
    }
    qCInfo(console).noquote() << "Copying the table" << table.name;
    const auto insert = table.match == SyncTable::Match::ByName ? insertByName : insertByPosition;
    Transaction replacement(database);
    if (database.execute("DELETE FROM main." + name) && insert(database, name, table.columns)) {
        replacement.commit();
    }
}

/// Favourites are the customer's own work: the back office's only fill an empty table.
void mergeFavourites(Database& database, const std::string& table, const std::string& key,
                     const QString& user)
{
    if (!hasRows(database, "main." + table)) {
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

ImportOutcome importAttached(MyApp& myapp)
{
    Database& database = myapp.dbConn;
    Transaction transaction(database);
    const SqlRunEnd altered = runAlterTables(myapp);
    if (altered != SqlRunEnd::Within) {
        qCInfo(console).noquote() << "The statements of the sync database" << endOfRun(altered)
                                  << "and its import is undone";
        return refusesPayload(altered) ? ImportOutcome::Refused : ImportOutcome::Failed;
    }
    restoreAppTables(database);
    for (const SyncTable& table : syncTables()) {
        if (database.stopRequested()) {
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

ImportOutcome importFile(MyApp& myapp, const QString& path)
{
    removeCompanions(path);
    AlterTable(path);
    removeCompanions(path);
    const RollbackJournal journal(myapp.dbConn);
    if (!myapp.dbConn.execute("ATTACH DATABASE ? AS bdaux", {unchangingUri(path)})) {
        return ImportOutcome::Failed;
    }
    // Read in place, rather than copied page by page into the cache, where it would compete for
    // room with the pages being written.
    myapp.dbConn.executeOnce("PRAGMA bdaux.mmap_size = " + std::to_string(QFileInfo(path).size()));
    // Indexes are built much faster when they fit in memory.
    const qint64 usualCache = myapp.dbConn.value("PRAGMA cache_size").toInteger();
    setCacheSize(myapp.dbConn, importCacheSize(path));
    // The temporary data of the downloaded statements stays in memory, where their bound counts it.
    // Once the connection has had a temporary table, that cannot be set within the transaction.
    const qint64 usualTempStore = myapp.dbConn.value("PRAGMA temp_store").toInteger();
    if (bringsRows(myapp.dbConn, "ALTERTABLES")) {
        myapp.dbConn.executeOnce("PRAGMA temp_store = MEMORY");
    }
    const ImportOutcome imported = importAttached(myapp);
    myapp.dbConn.executeOnce("PRAGMA temp_store = " + std::to_string(usualTempStore));
    setCacheSize(myapp.dbConn, usualCache);
    myapp.dbConn.execute("DETACH DATABASE bdaux");
    return imported;
}

} // namespace

ImportOutcome ImportarSincro2(MyApp& myapp)
{
    const QString path = inboxPath(myapp, kSyncDatabaseFile);
    qCInfo(console) << "Importing the sync database";
    ImportOutcome imported = ImportOutcome::Failed;
    if (isDatabase(path)) {
        const ImportStop stop(myapp.dbConn);
        imported = importFile(myapp, path);
    }
    QFile::remove(path);
    removeCompanions(path);
    // What downloaded statements, or an import undone, wrote ahead stays on the disk until this.
    SqlRunBounds::releaseLog(myapp.dbConn);
    return imported;
}

} // namespace vendora
