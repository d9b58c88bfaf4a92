#include "backoffice/uploads/send_order.h"

#include "backoffice/access/remembered_login.h"
#include "backoffice/access/user_file.h"
#include "backoffice/link/connectivity.h"
#include "backoffice/link/transfers.h"
#include "backoffice/uploads/order_history.h"
#include "backoffice/uploads/order_script.h"
#include "backoffice/uploads/statistics.h"
#include "core/database/loaders.h"
#include "core/device/order_outbox.h"
#include "core/helpers/dates.h"
#include "core/helpers/lookups.h"
#include "core/myapp.h"
#include "core/screens/routes.h"
#include "platform/console.h"
#include "pricing/cart.h"
#include "pricing/paid_mark.h"

namespace vendora {
namespace {

bool hasOrderToSend(const MyApp& myapp)
{
    return myapp.isLoggedIn() && !myapp.dbLineas.empty();
}

/// Whether the order may go out; when it may not, the user has been told what there is to tell.
bool passesLoginCheck(MyApp& myapp)
{
    const Alert offline{.title = u"Enviar Pedido"_s, .message = kOfflineMessage};
    if (!CheckInternet(myapp)) {
        myapp.ui.alert(offline);
        return false;
    }
    if (!hasRememberedLogin(myapp)) {
        return true;
    }
    const std::optional<RememberedLogin> login = GetRememberedLogin(myapp);
    if (!login) {
        return false;
    }
    const UserFileVerdict verdict = compareWithUserFile(
        myapp, login->user, accountKindOf(login->secret), login->secret, ConnectionProbe::Done);
    if (verdict == UserFileVerdict::Offline) {
        myapp.ui.alert(offline);
    } else if (verdict != UserFileVerdict::Match) {
        myapp.ui.alert({.title = u"Validación"_s, .message = u"Usuario incorrecto."_s});
    }
    return verdict == UserFileVerdict::Match;
}

QString uploadName(const MyApp& myapp)
{
    return u"brelvanta_%1_%2.dll"_s.arg(myapp.num_Pedido, myapp.usuario);
}

/// The open order's upload as it would leave now; with `amountPaid`, as it will leave once that
/// has been paid. Its remarks name the card attempts `inDoubt` for the back office.
UndeliveredOrder currentUpload(MyApp& myapp, const QDateTime& now, const QString& amountPaid = {},
                               const std::vector<CardAttempt>& inDoubt = {})
{
    RecalculaTotals(myapp);
    cabeceraPedido& header = myapp.dbCabecera;
    if (header.fecha_envio.isEmpty()) {
        header.fecha_envio = dateAsDB(now.date());
    }
    const bool paid = header.facturat;
    const QString remarks = header.observacions;
    header.facturat = paid || (!amountPaid.isEmpty() && amountPaid == header.Importe_total);
    header.observacions = remarksNaming(remarks, inDoubt);
    const QByteArray script = orderScript(myapp, now).content();
    header.facturat = paid;
    header.observacions = remarks;
    return {.fileName = uploadName(myapp),
            .script = script,
            .num_pedido = myapp.num_Pedido,
            .usuario = myapp.usuario,
            .amountPaid = amountPaid,
            .earlier = inDoubt};
}

bool isOpenOrder(const MyApp& myapp, const UndeliveredOrder& order)
{
    return !myapp.dbLineas.empty() && order.num_pedido == myapp.num_Pedido &&
           order.usuario == myapp.usuario;
}

/// Sends a kept order again under its own name. Once it is confirmed, it leaves the outbox, and
/// the cart when it is the open order, which goes to the history then.
Transfer deliver(MyApp& myapp, const UndeliveredOrder& order)
{
    Transfer transfer = sendContent(myapp, order.script, u"docs/"_s + order.fileName);
    if (!transfer.isDone()) {
        return transfer;
    }
    settleOrderAttemptsInDoubt(myapp, order.fileName);
    if (isOpenOrder(myapp, order)) {
        recordOrder(myapp, myapp.platform.clock.now());
        // Before the outbox forgets it, so that no kill brings it back as an open order.
        closeOrder(myapp);
    } else {
        closeStoredOrder(myapp, order.num_pedido);
    }
    forgetUndelivered(myapp, order);
    return transfer;
}

/// The open order as a new upload, which names the card attempts at it that may have charged. One
/// that may have arrived unconfirmed is kept as it went, and so is the record of those attempts
/// until it has arrived.
Transfer uploadOrder(MyApp& myapp)
{
    const QDateTime now = myapp.platform.clock.now();
    const UndeliveredOrder upload =
        currentUpload(myapp, now, {}, orderAttemptsInDoubt(myapp, uploadName(myapp)));
    recordOrder(myapp, now);
    myapp.stockRevisado = false;
    Transfer transfer = sendFile(myapp, upload.script, myapp.dataPath(u"Docs/"_s + upload.fileName),
                                 u"docs/"_s + upload.fileName);
    if (transfer.isDone()) {
        settleOrderAttemptsInDoubt(myapp, upload.fileName);
    } else if (transfer.mayHaveArrived) {
        keepUndelivered(myapp, upload);
    }
    return transfer;
}

/// The open order's kept upload, if it has one.
std::optional<UndeliveredOrder> keptUpload(MyApp& myapp)
{
    if (auto kept = undeliveredOrder(myapp, myapp.num_Pedido, myapp.usuario)) {
        return kept;
    }
    // Paid before the device kept orders.
    if (isOrderPaid(myapp)) {
        keepPaidOrder(myapp, myapp.dbCabecera.Importe_total);
        return undeliveredOrder(myapp, myapp.num_Pedido, myapp.usuario);
    }
    return std::nullopt;
}

void onOrderSent(MyApp& myapp)
{
    closeOrder(myapp);
    myapp.ui.alert({.title = myapp.settings.nomEmpresa,
                    .message = u"Su Pedido se ha enviado correctamente"_s});
    markSessionSold(myapp);
    EnviaStatS(myapp);
    myapp.ui.gotoScreen(routes::menu, {Effect::SlideRight, 250ms});
    ReadHistorico(myapp);
    ReadHabituales(myapp);
    myapp.hooks.postSaveDoc();
}

void onOrderNotSent(MyApp& myapp, const Transfer& transfer)
{
    qCWarning(console).noquote() << "The order was not sent:" << transfer.error;
    forgetOrder(myapp);
    const auto kept = undeliveredOrder(myapp, myapp.num_Pedido, myapp.usuario);
    if (kept && !kept->isPaid()) {
        myapp.ui.alert({.title = myapp.settings.nomEmpresa,
                        .message = u"No se ha recibido la confirmación del envío del pedido. "
                                   "Vuelva a enviarlo más tarde: se enviará tal como está."_s});
        return;
    }
    if (kept) {
        myapp.ui.alert({.title = myapp.settings.nomEmpresa,
                        .message = u"Su pedido está pagado, pero no ha podido ser enviado. Se "
                                   "enviará automáticamente más tarde."_s});
        return;
    }
    myapp.ui.alert({.title = myapp.settings.nomEmpresa,
                    .message = u"Por problemas técnicos el pedido no ha podido ser enviado. "
                               "Por favor, inténtelo de nuevo más tarde o póngase en contacto con "
                               "su comercial."_s});
}

} // namespace

void validacioUsuari(MyApp& myapp)
{
    if (hasOrderToSend(myapp) && passesLoginCheck(myapp)) {
        enviarPedido(myapp);
    } else {
        myapp.ui.hideBusy(100ms);
    }
}

void enviarPedido(MyApp& myapp)
{
    if (!hasOrderToSend(myapp) || !confirmOrderCustomer(myapp)) {
        myapp.ui.hideBusy(100ms);
        return;
    }
    for (const UndeliveredOrder& order : undeliveredOrders(myapp)) {
        if (!isOpenOrder(myapp, order)) {
            deliver(myapp, order);
        }
    }
    const std::optional<UndeliveredOrder> kept = keptUpload(myapp);
    const Transfer transfer = kept ? deliver(myapp, *kept) : uploadOrder(myapp);
    myapp.ui.hideBusy(100ms);
    if (transfer.isDone()) {
        onOrderSent(myapp);
    } else {
        onOrderNotSent(myapp, transfer);
    }
}

bool keepPaidOrder(MyApp& myapp, const QString& amount)
{
    markOrderPaid(myapp, amount);
    return keepUndelivered(myapp, currentUpload(myapp, myapp.platform.clock.now(), amount));
}

std::optional<QString> prepareOrderPayment(MyApp& myapp, const QString& amount,
                                           const QString& reference,
                                           const std::vector<CardAttempt>& earlier)
{
    UndeliveredOrder order = currentUpload(myapp, myapp.platform.clock.now(), amount, earlier);
    order.reference = reference;
    if (!prepareUndelivered(myapp, order)) {
        return std::nullopt;
    }
    return order.fileName;
}

QString orderPaymentRecord(const MyApp& myapp)
{
    return uploadName(myapp);
}

void confirmOrderPayment(MyApp& myapp, const QString& record, const QString& amount)
{
    if (confirmOrderUnderWay(myapp, record)) {
        markOrderPaid(myapp, amount);
    } else {
        keepPaidOrder(myapp, amount);
    }
}

void restoreHeldOrder(MyApp& myapp)
{
    if (const auto kept = undeliveredOrder(myapp, myapp.num_Pedido, myapp.usuario)) {
        readSentHeader(kept->script, myapp.dbCabecera);
    }
}

void resendOrders(MyApp& myapp)
{
    for (const UndeliveredOrder& order : undeliveredOrders(myapp)) {
        if (!isOpenOrder(myapp, order) || order.isPaid()) {
            deliver(myapp, order);
        }
    }
}

} // namespace vendora
