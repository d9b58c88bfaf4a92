#include "backoffice/uploads/send_order.h"

#include "backoffice/access/remembered_login.h"
#include "backoffice/access/user_file.h"
#include "backoffice/link/connectivity.h"
#include "backoffice/link/transfers.h"
#include "backoffice/uploads/order_history.h"
#include "backoffice/uploads/order_script.h"
#include "backoffice/uploads/statistics.h"
#include "core/database/loaders.h"
#include "core/helpers/dates.h"
#include "core/myapp.h"
#include "core/screens/routes.h"
#include "platform/console.h"
#include "pricing/cart.h"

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

Transfer uploadOrder(MyApp& myapp)
{
    const QDateTime now = myapp.platform.clock.now();
    RecalculaTotals(myapp);
    if (myapp.dbCabecera.fecha_envio.isEmpty()) {
        myapp.dbCabecera.fecha_envio = dateAsDB(now.date());
    }
    recordOrder(myapp, now);
    myapp.stockRevisado = false;

    const QString name = u"brelvanta_%1_%2.dll"_s.arg(myapp.num_Pedido, myapp.usuario);
    return sendFile(myapp, orderScript(myapp, now).content(), myapp.dataPath(u"Docs/"_s + name),
                    u"docs/"_s + name);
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

void onOrderNotSent(MyApp& myapp, const QString& error)
{
    qCInfo(console).noquote() << "The order was not sent:" << error;
    myapp.ui.alert({.title = myapp.settings.nomEmpresa,
                    .message = u"Por problemas técnicos el pedido no ha podido ser enviado. "
                               "Por favor, inténtelo de nuevo más tarde o póngase en contacto con "
                               "su comercial."_s});
    forgetOrder(myapp);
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
    if (!hasOrderToSend(myapp)) {
        myapp.ui.hideBusy(100ms);
        return;
    }
    const Transfer transfer = uploadOrder(myapp);
    myapp.ui.hideBusy(100ms);
    if (transfer.isDone()) {
        onOrderSent(myapp);
    } else {
        onOrderNotSent(myapp, transfer.error);
    }
}

} // namespace vendora
