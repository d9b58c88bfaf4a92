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
    emit changed();
}

void CardPageScreen::onWillHide()
{
    if (!m_paid) {
        abandonPayment(myapp, m_payment);
    }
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
    } else if (outcome == GatewayOutcome::Refused && !m_asking) {
        offerRetry();
    }
}

void CardPageScreen::leave()
{
    myapp.ui.changeScreen(myapp.ui.previousScreen(), kBack);
}

void CardPageScreen::complete()
{
    m_paid = true;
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
    myapp.ui.ask({kTitle, u"No se ha realizado el pago"_s, {u"Reintentar"_s, kContinue}}, this,
                 [this](Alert::Answer answer) {
                     m_asking = false;
                     if (isPaying() && answer == 0) {
                         emit retryWanted();
                     } else if (isPaying()) {
                         leave();
                     }
                 });
}

} // namespace vendora
