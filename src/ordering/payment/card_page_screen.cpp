#include "ordering/payment/card_page_screen.h"

#include "backoffice/uploads/receipt_payment.h"
#include "backoffice/uploads/send_order.h"
#include "ordering/payment/card_payment.h"
#include "ordering/payment/gateway.h"
#include "pricing/cart.h"
#include "pricing/paid_mark.h"

namespace vendora {
namespace {

constexpr Transition kBack{Effect::SlideRight, 250ms};
const QString kTitle = u"Pago"_s;
const QString kContinue = u"Continuar"_s;
const Alert kRefusal{kTitle, u"No se ha realizado el pago"_s, {u"Reintentar"_s, kContinue}};

} // namespace

void CardPageScreen::onCreate()
{
    m_payment = parameters(routes::pagoWeb).value_or(CardPaymentParameters{});
    m_address = paymentAddress(myapp.settings, m_payment);
    m_gateway = myapp.settings.urlTPV;
    m_catalogueVersion = myapp.catalogueVersion;
}

void CardPageScreen::onWillShow()
{
    myapp.payingOrder = m_payment.tipo == PaymentSubject::pedido;
    m_refused = false;
    m_linkLost = false;
    emit changed();
}

void CardPageScreen::onWillHide()
{
    if (!m_paid && m_refused && !m_payment.repeatsAttemptInDoubt) {
        abandonPayment(myapp, m_payment);
    } else if (!m_paid && m_linkLost) {
        // The record stays, and the next attempt repeats this one's reference.
        myapp.ui.alert({kTitle,
                        u"No se ha podido saber si el pago se ha realizado, porque se ha perdido "
                        "la conexión con la pasarela de pago. Si vuelve a pagar el mismo "
                        "importe, se repetirá la misma operación, de modo que no se le cobrará "
                        "dos veces."_s,
                        {kContinue}});
    }
    m_linkLost = false;
    // A sync leaves alone a cart that is being paid; one that stays unpaid catches up now.
    if (std::exchange(myapp.payingOrder, false) && m_catalogueVersion != myapp.catalogueVersion) {
        CheckProductesCarrito(myapp);
    }
    emit changed();
}

void CardPageScreen::watch(const QString& address)
{
    if (!isPaying()) {
        return;
    }
    const GatewayOutcome outcome = gatewayOutcome(m_gateway, address);
    if (outcome == GatewayOutcome::Paid) {
        complete();
    } else if (outcome == GatewayOutcome::Refused) {
        m_refused = true;
        m_linkLost = false;
        if (!m_asking) {
            offerRetry();
        }
    }
}

void CardPageScreen::noteLoadFailure()
{
    if (isPaying()) {
        m_linkLost = true;
    }
}

void CardPageScreen::leave()
{
    myapp.ui.changeScreen(myapp.ui.previousScreen(), kBack);
}

void CardPageScreen::complete()
{
    m_paid = true;
    // A refusal that the gateway has since turned into a success no longer holds.
    if (std::exchange(m_asking, false)) {
        myapp.ui.withdraw(kRefusal);
    }
    emit changed();
    if (m_payment.tipo == PaymentSubject::pedido) {
        // Kept before anything else, so that the order goes out as it has been paid, whatever
        // becomes of the cart.
        confirmOrderPayment(myapp, m_payment.record, m_payment.amount);
        enviarPedido(myapp);
    } else {
        Cobrar(myapp, m_payment.receipt, m_payment.record);
        myapp.ui.gotoScreen(routes::cobros, kBack);
    }
    myapp.ui.alert({kTitle, u"Pago realizado"_s, {kContinue}});
}

void CardPageScreen::offerRetry()
{
    m_asking = true;
    myapp.ui.ask(kRefusal, this, [this](Alert::Answer answer) {
        m_asking = false;
        if (isPaying() && answer == 0) {
            m_refused = false;
            emit retryWanted();
        } else if (isPaying()) {
            leave();
        }
    });
}

} // namespace vendora
