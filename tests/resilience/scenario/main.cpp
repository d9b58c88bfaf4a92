// Plays one scenario on a home folder, and prints a line for each thing that the user is told is
// done. Usage: resilience_scenario SCENARIO HOME CONFIG, where SCENARIO is one of login, planner,
// cart, order, handover, receipt, "card order" and "card receipt".

#include "backoffice/access/session_start.h"
#include "backoffice/sync/planner.h"
#include "backoffice/uploads/receipt_payment.h"
#include "backoffice/uploads/send_order.h"
#include "core/database/loaders.h"
#include "pricing/cart.h"
#include "pricing/paid_mark.h"
#include "resilience/scenario/installed_app.h"
#include "support/sample_data.h"

#include <QCoreApplication>

#include <cstdlib>
#include <iostream>

using namespace vendora;

namespace {

void say(const QString& line)
{
    std::cout << line.toStdString() << std::endl;
}

/// Each change earns or loses a gift, crosses the order discount, or both.
void changeCart(MyApp& myapp)
{
    const qint64 rice = myapp.dbLineas.front().idlinea;
    for (const double quantity : {60, 5, 120, 12}) {
        if (changeLine(myapp, rice, {.Cantidad = quantity}) != CartResult::Done) {
            return;
        }
        say(u"holds %1"_s.arg(quantity));
    }
}

/// As the card page does: the gateway charges only once the record of its success is on the
/// device, and the app is killed as soon as it has taken the outcome.
void payByCard(MyApp& myapp, bool order)
{
    ReadCobros(myapp);
    const Receipt receipt = myapp.dbRecibos.front();
    const QString amount = myapp.dbCabecera.Importe_total;
    const QString reference = order ? u"order-attempt"_s : u"receipt-attempt"_s;
    const std::optional<QString> record = order ? prepareOrderPayment(myapp, amount, reference)
                                                : prepareReceiptPayment(myapp, receipt, reference);
    if (!record) {
        say(u"no room"_s);
        return;
    }
    say(u"charged"_s);
    if (order) {
        confirmOrderPayment(myapp, *record, amount);
    } else {
        Cobrar(myapp, receipt, *record);
    }
    say(u"paid"_s);
    // As abrupt as a kill for what the app holds, though it lets the count of steps be printed.
    std::exit(0);
}

void play(const QString& scenario, InstalledApp& app)
{
    MyApp& myapp = app.myapp;
    if (scenario == u"login") {
        app.logIn(sample::kPlain.code);
        return;
    }
    myapp.usuario = sample::kPlain.code;
    IniciaSessio(myapp, false);
    if (scenario == u"planner") {
        DescargarSN(myapp);
        app.finishDownloads();
    } else if (scenario == u"cart") {
        changeCart(myapp);
    } else if (scenario == u"order") {
        if (keepPaidOrder(myapp, myapp.dbCabecera.Importe_total)) {
            say(u"paid"_s);
        }
        validacioUsuari(myapp);
    } else if (scenario == u"handover") {
        // Paid, then another customer logs in on the device before it could be sent.
        if (keepPaidOrder(myapp, myapp.dbCabecera.Importe_total)) {
            say(u"paid"_s);
        }
        app.logIn(sample::kHashed.code);
    } else if (scenario == u"receipt") {
        ReadCobros(myapp);
        const Receipt receipt = myapp.dbRecibos.front();
        Cobrar(myapp, receipt,
               prepareReceiptPayment(myapp, receipt, u"receipt-attempt"_s).value_or(QString()));
        say(u"paid"_s);
    } else if (scenario == u"card order" || scenario == u"card receipt") {
        payByCard(myapp, scenario == u"card order");
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    InstalledApp app(arguments.value(2), arguments.value(3));
    play(arguments.value(1), app);
    for (const QString& message : app.ui.alertMessages()) {
        say(message);
    }
}
