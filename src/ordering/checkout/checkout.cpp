/*
 * Takes the order from the button to its dispatch through checks, delivery data and payment.
 * FinalitzaPedido() is the one sequence, and it is run again from the top after the stock check
 * and after the delivery data, so each step already done must be recognised and passed over.
 * m_agreedTotal holds the total the user started with, and m_work exists while a wait is running.
 * start() and editDelivery() are the ways in; confirmDelivery() resumes.
 */
#include "ordering/checkout/checkout.h"

#include "backoffice/link/connectivity.h"
#include "backoffice/uploads/send_order.h"
#include "core/helpers/euros.h"
#include "core/helpers/format_number.h"
#include "core/helpers/lookups.h"
#include "core/myapp.h"
#include "ordering/checkout/stock_check.h"
#include "ordering/payment/card_payment.h"
#include "ordering/payment/gateway.h"
#include "pricing/cart.h"
#include "pricing/cart_figures.h"
#include "pricing/paid_mark.h"
#include "pricing/stock.h"

namespace vendora {

namespace {

const QString kTitle = u"Mi pedido"_s;
const QString kYes = u"SI"_s;
const QString kNo = u"NO"_s;

bool isStockCheckDue(const MyApp& myapp)
{
    // Without the first condition, the run that follows a check would start another one.
    return !myapp.stockRevisado && myapp.settings.RevisarStockOnline &&
           !myapp.settings.HostKvController.isEmpty();
}

} // namespace

void Checkout::start()
{
    if (!isBusy()) {
        // confirmDelivery() does not renew this, so a total that changes while the delivery data
        // is open is noticed before the order goes on.
        m_agreedTotal = myapp.dbCabecera.Importe_total;
        FinalitzaPedido();
    }
}

void Checkout::editDelivery()
{
    // The delivery data of a held order went into the script that is kept for it.
    if (!myapp.dbLineas.empty() && orderHold(myapp) != OrderHold::None) {
        reportUnsaved(myapp, CartResult::Final);
    } else if (!isBusy()) {
        m_agreedTotal = myapp.dbCabecera.Importe_total;
        emit deliveryWanted();
    }
}

void Checkout::confirmDelivery()
{
    // Must be set before the sequence runs, or handOn() would ask for the delivery data again.
    m_deliveryConfirmed = true;
    FinalitzaPedido();
}

void Checkout::cancel()
{
    if (isBusy()) {
        // Drops m_work, the object to which the running stock check or the delayed sending is
        // tied.
        endWork();
        myapp.ui.hideBusy();
    }
}

void Checkout::FinalitzaPedido()
{
    // A held order goes out as it is, with no check, question or payment.
    if (!isBusy() && !myapp.dbLineas.empty() && orderHold(myapp) != OrderHold::None) {
        send();
        return;
    }
    // Checked here as well as in start(), because confirmDelivery() comes straight to this method.
    if (isBusy() || !passesFirstChecks()) {
        return;
    }
    if (isStockCheckDue(myapp)) {
        // This run ends here; onStockChecked() starts the next one.
        checkStock();
    } else if (passesOrderChecks()) {
        handOn();
    }
}

bool Checkout::passesFirstChecks()
{
    if (!confirmNotBlocked(myapp) || !confirmOrderCustomer(myapp)) {
        return false;
    }
    if (!hasProducts(myapp)) {
        myapp.ui.alert({.title = kTitle, .message = u"No hay productos seleccionados"_s});
        return false;
    }
    return true;
}

bool Checkout::passesOrderChecks()
{
    // Stops at the first obstacle, so the user deals with one message at a time. The hook has the
    // last word, and its refusal also ends the run.
    if (hasLinesWithoutStock(myapp)) {
        offerStockPurge();
        return false;
    }
    if (!reachesMinimumAmount(myapp)) {
        const QString minimum = tightEuros(myapp.settings.bloquearVentaImporteMinimo);
        myapp.ui.alert(
            {.title = kTitle, .message = u"Importe mínimo no alcanzado (%1)"_s.arg(minimum)});
        return false;
    }
    return myapp.hooks.PreSaveDoc();
}

// A background sync can re-price the cart during any wait of the sequence.
bool Checkout::keepsAgreedTotal()
{
    // Any difference counts, lower totals included. The agreed total is left alone, so the new one
    // is accepted only when the user starts again or reopens the delivery data.
    if (myapp.dbCabecera.Importe_total == m_agreedTotal) {
        return true;
    }
    myapp.ui.alert(
        {.title = kTitle,
         .message = u"El importe del pedido ha cambiado. Revíselo antes de continuar."_s});
    return false;
}

void Checkout::checkStock()
{
    beginWork(u"Validando..."_s);
    checkStockOnline(myapp, m_work.get(), [this] { onStockChecked(); });
}

void Checkout::onStockChecked()
{
    // Has to come before FinalitzaPedido(), which does nothing while work is running.
    endWork();
    myapp.ui.hideBusy(100ms);
    // Lets the view show the stock found before the question about it appears.
    emit cartChanged();
    if (std::ranges::none_of(myapp.dbLineas,
                             [this](const liniaCarrito& line) { return isShort(myapp, line); })) {
        FinalitzaPedido();
        return;
    }
    myapp.ui.ask({.title = u"Stock"_s,
                  .message = u"Hay líneas sin existencias ¿Quiere continuar con el pedido?"_s,
                  .buttons = {kNo, kYes}},
                 this, [this](Alert::Answer answer) {
                     // The buttons stand the other way round here, so 1 is SI; in the other
                     // questions SI is 0.
                     if (answer == 1) {
                         FinalitzaPedido();
                     }
                 });
}

void Checkout::offerStockPurge()
{
    myapp.ui.ask({.title = kTitle,
                  .message = u"Hay productos sin existencias, ¿Quiere eliminarlos del pedido?"_s,
                  .buttons = {kYes, kNo}},
                 this, [this](Alert::Answer answer) {
                     if (answer == 0) {
                         reportUnsaved(myapp, purgeLinesWithoutStock(myapp));
                         // The sequence does not resume by itself: the user first sees what is
                         // left and has to start again.
                         emit cartChanged();
                     }
                 });
}

void Checkout::handOn()
{
    const Settings& settings = myapp.settings;
    // The delivery step comes before the check of the total, which therefore also covers the time
    // spent on it.
    if (settings.selEntrega && !m_deliveryConfirmed) {
        emit deliveryWanted();
        return;
    }
    if (!keepsAgreedTotal()) {
        return;
    }
    // A paid order goes straight to sending. For an unpaid one, a screen named in `FormPreGuardar`
    // takes precedence over the card payment offered here.
    const bool unpaid = !isOrderPaid(myapp);
    if (unpaid && !settings.FormPreGuardar.isEmpty()) {
        myapp.ui.changeScreen(settings.FormPreGuardar, {Effect::SlideLeft, 200ms});
    } else if (unpaid && settings.PagoTPVPedido && hasGateway(settings)) {
        offerCardPayment();
    } else {
        send();
    }
}

void Checkout::offerCardPayment()
{
    myapp.ui.ask(
        {.title = kTitle, .message = u"¿Quiere pagar ahora el pedido?"_s, .buttons = {kYes, kNo}},
        this, [this](Alert::Answer answer) {
            // The question can stay open for long, so the total is compared again. Closing it
            // without an answer is not a NO: the order is neither paid nor sent.
            if (!answer || !keepsAgreedTotal()) {
                return;
            }
            if (answer == 0) {
                payOrder(myapp, myapp.num_Pedido + attemptSuffix(myapp));
            } else {
                send();
            }
        });
}

void Checkout::send()
{
    // Tested before work begins, so that being offline leaves no busy state to undo.
    if (!CheckInternet(myapp)) {
        myapp.ui.alert({.title = u"Alert"_s, .message = kOfflineMessage});
        return;
    }
    beginWork(u"Enviando..."_s);
    myapp.platform.scheduler.after(300ms, m_work.get(), [this] {
        endWork();
        // The last comparison before sending, since the total may have changed during the pause.
        // The busy sign is taken down here only if the order stays.
        if (keepsAgreedTotal()) {
            validacioUsuari(myapp);
        } else {
            myapp.ui.hideBusy();
        }
    });
}

void Checkout::beginWork(const QString& busyText)
{
    // A new object for each wait, so that callbacks of an earlier one are not tied to this one.
    m_work = std::make_unique<QObject>();
    myapp.ui.showBusy(busyText);
    emit busyChanged();
}

void Checkout::endWork()
{
    m_work.reset();
    // Emitted after the reset, so that listeners who ask isBusy() get the new state.
    emit busyChanged();
}

} // namespace vendora
