#include "backoffice/sync/sync_database.h"
#include "backoffice/sync/sync_tables.h"
#include "bench/support/comparison.h"
#include "bench/support/generated_catalogue.h"
#include "platform/files/files.h"

#include <stdexcept>

namespace vendora {
namespace {

void require(bool succeeded)
{
    if (!succeeded) {
        throw std::runtime_error("the import failed");
    }
}

void copyBare(Database& database, const QString& path)
{
    require(database.execute("ATTACH ? AS bare", {path}));
    Transaction transaction(database);
    for (const SyncTable& table : syncTables()) {
        const QString statements =
            u"DELETE FROM main.%1; INSERT INTO main.%1 SELECT * FROM bare.%1"_s.arg(
                QLatin1StringView(table.name));
        require(database.executeOnce(statements.toStdString()));
    }
    require(transaction.commit() && database.execute("DETACH bare"));
}

Contest importAgainstBareCopy()
{
    const auto app = appWithCatalogue(kLargeCatalogue);
    const QString published = app->device.home.filePath(u"published.sqlite"_s);
    const QString arrived = app->myapp().dataPath(kSyncDatabaseFile);
    writeGeneratedCatalogue(published, kLargeCatalogue);
    return {.measured = [app] { require(ImportarSincro2(app->myapp())); },
            .baseline = [app, arrived] { copyBare(app->myapp().dbConn, arrived); },
            .reset = [published, arrived] { require(copyFile(published, arrived)); }};
}

const bool registered =
    compare({.name = "ImportarSincro2, 20,000 articles / bare delete and insert-select",
             .limit = 1.5,
             .prepare = importAgainstBareCopy});

} // namespace
} // namespace vendora
