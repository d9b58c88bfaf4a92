/*
 * Starts a round of downloads and decides what becomes of a payload once it has arrived. The queue
 * gets an import callback that brings in the sync database first, when the payload is one, and
 * then the SQL-lines file, which can change the rows just copied. The cached records are read
 * again from the local database after that, and onReloaded runs last, when they are up to date.
 */
#include "backoffice/sync/planner.h"

#include "backoffice/link/connectivity.h"
#include "backoffice/sync/download_plan.h"
#include "backoffice/sync/download_queue.h"
#include "backoffice/sync/import_steps.h"
#include "backoffice/sync/sql_lines.h"
#include "backoffice/sync/sync_database.h"
#include "backoffice/uploads/receipt_payment.h"
#include "backoffice/uploads/send_order.h"
#include "core/database/loaders.h"
#include "core/database/stored_settings.h"
#include "core/device/device_files.h"
#include "platform/device/memory.h"
#include "pricing/stored_prices.h"

namespace vendora {
namespace {

void reloadRecords(MyApp& myapp, SyncPayload payload)
{
    // Cut short by the app's end, the net-price refresh is undone, and the next start makes it.
    const ImportStop stop(myapp.dbConn);
    CheckParametres(myapp);
    ReadParametros(myapp);
    myapp.hooks.postRebreDB();
    if (payload == SyncPayload::Database) {
        // The database import can leave the net prices empty, so they are computed here, once the
        // settings are read and before ReadArticles takes up the catalogue.
        refreshPrices(myapp);
    } else {
        UpdateDtos(myapp);
    }
    ReadHistorico(myapp);
    ReadCobros(myapp);
    ReadArticles(myapp);
    releaseFreedMemory();
}

ImportOutcome importAndReload(MyApp& myapp, SyncPayload payload,
                              const std::function<void()>& onReloaded)
{
    if (payload == SyncPayload::Database) {
        // Unless the database went in, the SQL-lines file is not run over the old tables, and the
        // cached records stay, as they still match them.
        if (const ImportOutcome database = ImportarSincro2(myapp);
            database != ImportOutcome::Imported) {
            return database;
        }
    }
    const ImportOutcome lines = ImportarSincro(myapp);
    // A sync database has brought the customer's data, even when its SQL-lines file was refused.
    if (lines == ImportOutcome::Imported ||
        (lines == ImportOutcome::Refused && payload == SyncPayload::Database)) {
        setAwaitingCustomerData(myapp, false);
    }
    // Needed even when the lines failed: the database import commits in a transaction of its own,
    // so the tables may already be new.
    reloadRecords(myapp, payload);
    if (onReloaded) {
        onReloaded();
    }
    return lines;
}

} // namespace

void DescargarSN(MyApp& myapp, std::function<void()> onReloaded, std::function<void()> onPictures)
{
    if (myapp.downloads.queueRunning || myapp.dbConn.storageFault() || !CheckInternet(myapp)) {
        return;
    }
    planDownloads(myapp);
    // Holds myapp by reference, so myapp must outlive the queue that calls this.
    const auto import = [&myapp, onReloaded = std::move(onReloaded)](SyncPayload payload) {
        return importAndReload(myapp, payload, onReloaded);
    };
    BaixaFitxers(myapp, {.sqlLinesDelay = 200ms,
                         .import = import,
                         .picturesInstalled = std::move(onPictures),
                         // Last, since the import may have brought a paid receipt back.
                         .finished = [&myapp] {
                             resendReceiptPayments(myapp);
                             resendOrders(myapp);
                         }});
}

} // namespace vendora
