#include "ordering/payment/payment_method_screen.h"

#include "backoffice/uploads/send_order.h"
#include "core/helpers/lookups.h"
#include "ordering/payment/card_payment.h"
#include "pricing/cart_figures.h"
#include "pricing/paid_mark.h"

namespace vendora {
namespace {

const QString kRestriction =
    u"Ha alcanzado el número máximo de recibos pendientes permitidos, deberá pagar el pedido ahora "
    "o en el momento de la recepción."_s;

} // namespace

void PaymentMethodScreen::onCreate()
{
    beginOrder();
}

void PaymentMethodScreen::onWillShow()
{
    // The screen outlives an order that it has sent: the next one starts with no choice.
    if (myapp.num_Pedido != m_order) {
        beginOrder();
    }
    emit changed();
}

void PaymentMethodScreen::beginOrder()
{
    m_order = myapp.num_Pedido;
    m_method = Method::None;
    const QString& code = myapp.dbCliente.codi_formapago;
    m_receiptOffered = code.startsWith(u'R') || code.startsWith(u'T');
    m_restricted = !m_receiptOffered && !ControlPagos(myapp);
    if (m_restricted) {
        myapp.ui.alert({myapp.settings.nomEmpresa, kRestriction});
    }
}

QString PaymentMethodScreen::amount() const
{
    return u"Importe del pedido %1 euros"_s.arg(totalsPanel(myapp).total);
}

QString PaymentMethodScreen::shipTo() const
{
    const cabeceraPedido& header = myapp.dbCabecera;
    return u"%1\n%2\n%3  %4"_s.arg(header.domicili, header.ciutat, header.cp, header.provincia);
}

QString PaymentMethodScreen::restriction() const
{
    return m_restricted ? u"(*) "_s + kRestriction : QString();
}

void PaymentMethodScreen::proceed()
{
    // The card has been charged, or the order may be at the back office: it goes as it is.
    if (orderHold(myapp) != OrderHold::None) {
        enviarPedido(myapp);
        return;
    }
    if (m_method == Method::None) {
        myapp.ui.alert({myapp.settings.nomEmpresa, u"Seleccione una forma de pago."_s});
        return;
    }
    // An earlier choice, whose sending failed, must not mark an order that is now paid otherwise.
    const bool paysCash = m_method == Method::CashOnDelivery && m_restricted;
    myapp.dbCabecera.clave_visita = paysCash ? u"PAGO AL CONTADO"_s : QString();
    if (m_method == Method::Card) {
        payOrder(myapp, myapp.num_Pedido + u'_' + myapp.usuario);
    } else {
        enviarPedido(myapp);
    }
}

void PaymentMethodScreen::goBack()
{
    const QString previous = myapp.ui.previousScreen();
    const bool toHome = previous == routes::fichaproducto || previous == routes::pagoWeb;
    myapp.ui.changeScreen(toHome ? routes::menu.name() : previous, {Effect::SlideRight, 250ms});
}

} // namespace vendora
