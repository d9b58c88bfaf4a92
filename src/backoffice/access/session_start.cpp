#include "backoffice/access/session_start.h"

#include "backoffice/sync/import_steps.h"
#include "backoffice/uploads/push_token.h"
#include "backoffice/uploads/receipt_payment.h"
#include "backoffice/uploads/send_order.h"
#include "backoffice/uploads/statistics.h"
#include "core/database/loaders.h"
#include "core/database/stored_settings.h"
#include "core/helpers/lookups.h"
#include "core/myapp.h"
#include "platform/console.h"
#include "platform/device/memory.h"
#include "pricing/cart.h"
#include "pricing/stored_prices.h"

namespace vendora {
namespace {

bool lacksNetPrices(MyApp& myapp)
{
    return anyRow(myapp, "articles", "preunet IS NULL");
}

void adoptGuestFavourites(MyApp& myapp)
{
    if (!myapp.isLoggedIn()) {
        return;
    }
    Transaction transaction(myapp.dbConn);
    myapp.dbConn.execute("UPDATE CAPFAVORITOS SET usuario = ? WHERE usuario = ''", {myapp.usuario});
    myapp.dbConn.execute("UPDATE FAVORITOS SET usuario = ? WHERE usuario = ''", {myapp.usuario});
    transaction.commit();
}

/// Whether the device's database still keeps what is written to it. When it does not, nothing
/// more is read or written through it, and the customer is told.
bool keepsItsData(MyApp& myapp)
{
    const std::optional<QString> fault = myapp.dbConn.storageFault();
    if (!fault) {
        return true;
    }
    qCWarning(console).noquote() << "Session not started: the device's database fails:" << *fault;
    myapp.ui.alert({.title = kDeviceDataTitle, .message = kDeviceDataFails});
    return false;
}

} // namespace

void IniciaSessio(MyApp& myapp, bool imported)
{
    if (!keepsItsData(myapp)) {
        return;
    }
    {
        // Tidying the tables after a large import takes a while; cut short, it is done next time.
        const ImportStop stop(myapp.dbConn);
        CheckParametres(myapp);
        ReadParametros(myapp);
    }
    if (!keepsItsData(myapp)) {
        return;
    }
    myapp.hooks.postRebreDB();
    ReadTemp(myapp);
    restoreHeldOrder(myapp);
    // Net prices are lacking when the app was stopped between an import and this refresh.
    if (imported || lacksNetPrices(myapp)) {
        // Cut short by the app's end, the refresh is undone, and the next start makes it.
        const ImportStop stop(myapp.dbConn);
        refreshPrices(myapp);
    }
    adoptGuestFavourites(myapp);
    {
        // A large catalogue takes a while to read, which the app's end need not wait for.
        const ImportStop stop(myapp.dbConn);
        ReadArticles(myapp);
    }
    releaseFreedMemory();
    EnviaStatS(myapp);
    ReadHistorico(myapp);
    openUsageSession(myapp);
    sendPushToken(myapp);
    if (myapp.isLoggedIn()) {
        resendReceiptPayments(myapp);
    }
    // Whoever is logged in: a paid order goes out even after its customer has left the device.
    resendOrders(myapp);
    if (keepsItsData(myapp)) {
        qCInfo(console) << "Session started";
    }
}

} // namespace vendora
