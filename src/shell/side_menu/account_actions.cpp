/*
 * Carries out the side menu's account choices on the app's shared state. The lists of documents
 * and receipts are read on first use and kept in `myapp` until `logOut` empties them, so that the
 * next customer's are read afresh. Copying the last order looks first among the orders of this
 * device and then among the documents of the back office, replaces the cart and moves to it.
 */
#include "shell/side_menu/account_actions.h"

#include "backoffice/access/remembered_login.h"
#include "backoffice/uploads/statistics.h"
#include "core/database/loaders.h"
#include "core/device/device_files.h"
#include "core/myapp.h"
#include "core/screens/routes.h"
#include "pricing/document_copy.h"

namespace vendora {

namespace {

// Asks the user to wait only when the list is empty and a download is running; an empty list with
// no download opens as it is, and a filled one opens even while downloading.
void openList(MyApp& myapp, Route<> list, bool isEmpty, Alert pleaseWait)
{
    if (isEmpty && myapp.downloads.downloading) {
        myapp.ui.alert(std::move(pleaseWait));
    } else {
        myapp.ui.gotoScreen(list, {Effect::SlideLeft, 150ms});
    }
}

std::optional<DocumentKey> findOrder(MyApp& myapp, std::string_view query, bool fromDevice)
{
    std::optional<DocumentKey> order;
    myapp.dbConn.forEach(query, {}, [&](const SqlRow& row) {
        // A row lacking its number or its series does not count as an order.
        if (!row.text(0).isEmpty() && !row.text(1).isEmpty()) {
            order = {
                .num = row.text(0), .serie = row.text(1), .tipodoc = u"P"_s, .disp = fromDevice};
        }
    });
    return order;
}

} // namespace

void openHistory(MyApp& myapp)
{
    if (myapp.dbHistorico.empty()) {
        ReadHistorico(myapp);
    }
    openList(myapp, routes::docshistory, myapp.dbHistorico.empty(),
             {u"Histórico de documentos"_s,
              u"Se estan importando sus documentos, espere unos instantes."_s});
}

void openReceipts(MyApp& myapp)
{
    if (myapp.dbRecibos.empty()) {
        ReadCobros(myapp);
    }
    openList(myapp, routes::cobros, myapp.dbRecibos.empty(),
             {u"Recibos"_s, u"Se estan importando sus recibos, espere unos instantes."_s});
}

std::optional<DocumentKey> lastOrder(MyApp& myapp)
{
    constexpr auto kSent =
        "SELECT num_pedido, serie FROM capventa ORDER BY fecha DESC, num_pedido DESC LIMIT 1";
    constexpr auto kKnown = "SELECT num_pedido, serie FROM capdocs WHERE tipo = 'P' "
                            "ORDER BY fecha DESC, num_pedido DESC LIMIT 1";
    // The second query runs only when the first gives no order; on equal dates the higher number
    // wins.
    const auto sent = findOrder(myapp, kSent, true);
    return sent ? sent : findOrder(myapp, kKnown, false);
}

void copyLastOrder(MyApp& myapp)
{
    const auto order = lastOrder(myapp);
    if (!order) {
        myapp.ui.alert({u"Copiar último documento"_s, u"No se encontraron documentos"_s});
    } else if (reportUnsaved(myapp, CopiarDocumento(myapp, *order)) == CartResult::Done) {
        myapp.ui.removeHidden();
        myapp.ui.gotoScreen(routes::finpedido, {Effect::Fade, 200ms});
    }
}

void logOut(MyApp& myapp)
{
    // These two still go in the customer's name.
    EnviaStatS(myapp);
    savefiledownload(myapp);

    myapp.dbHistorico.clear();
    myapp.dbRecibos.clear();
    // The stored cart stays for the customer, as `ReadTemp` leaves it for a guest.
    myapp.dbCabecera = {};
    myapp.dbLineas.clear();
    myapp.num_Pedido.clear();
    ForgetRememberedLogin(myapp);
    myapp.usuario.clear();

    // Without `Identification` the user stays on the current screen, as a guest.
    if (myapp.settings.Identification) {
        myapp.ui.removeScreen(routes::identify.name());
        myapp.ui.gotoScreen(routes::identify, {Effect::SlideUp, 150ms});
    }
}

} // namespace vendora
