#include "ordering/payment/card_payment.h"

#include "core/helpers/format_number.h"
#include "core/myapp.h"
#include "core/screens/routes.h"
#include "ordering/payment/gateway.h"
#include "platform/numbers.h"

namespace vendora {
namespace {

void openCardPage(MyApp& myapp, const CardPaymentParameters& payment)
{
    if (!hasGateway(myapp.settings) || parseNumber(payment.amount).value_or(0) <= 0) {
        myapp.ui.alert({u"Pago TPV"_s, u"Datos incompletos para procesar el pago"_s, {u"OK"_s}});
        return;
    }
    myapp.ui.removeScreen(routes::pagoWeb.name());
    myapp.ui.gotoScreen(routes::pagoWeb, {Effect::Fade, 200ms}, payment);
}

} // namespace

void payOrder(MyApp& myapp, const QString& document)
{
    openCardPage(myapp, {.document = document,
                         .amount = myapp.dbCabecera.Importe_total,
                         .tipo = PaymentSubject::pedido});
}

void payReceipt(MyApp& myapp, const Receipt& receipt)
{
    openCardPage(myapp,
                 {.document = receipt.serie + u'_' + receipt.num_factura + attemptSuffix(myapp),
                  .amount = FormatNumber(myapp, NumberKind::Total, receipt.Importe_pendiente),
                  .tipo = PaymentSubject::cobro,
                  .receipt = receipt});
}

QString attemptSuffix(const MyApp& myapp)
{
    return u"_%1_%2"_s.arg(myapp.platform.clock.now().toString(u"HHmmss"), myapp.usuario);
}

} // namespace vendora
