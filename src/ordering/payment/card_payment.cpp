#include "ordering/payment/card_payment.h"

#include "backoffice/uploads/receipt_payment.h"
#include "backoffice/uploads/send_order.h"
#include "core/device/order_outbox.h"
#include "core/device/receipt_outbox.h"
#include "core/helpers/format_number.h"
#include "core/myapp.h"
#include "core/screens/routes.h"
#include "ordering/payment/gateway.h"
#include "platform/numbers.h"
#include "pricing/cart.h"

namespace vendora {
namespace {

const QString kTitle = u"Pago TPV"_s;
const QString kRepeatedAttempt =
    u"Un intento anterior de este pago no llegó a confirmarse. Este intento repite la misma "
    "operación, de modo que no se le cobrará dos veces."_s;

/// The reference of an earlier attempt at the same payment whose outcome never came, which a new
/// attempt repeats so that the gateway sees the same operation and cannot charge it twice.
std::optional<QString> referenceInDoubt(const MyApp& myapp, const CardPaymentParameters& payment)
{
    if (payment.tipo == PaymentSubject::pedido) {
        return orderReferenceInDoubt(myapp, orderPaymentRecord(myapp));
    }
    const std::optional<UndeliveredPayment> inDoubt = paymentInDoubt(myapp, payment.receipt);
    if (!inDoubt || inDoubt->reference.isEmpty()) {
        return std::nullopt;
    }
    return inDoubt->reference;
}

/// No one is charged without a record of the payment on the device: what its success keeps is
/// written first, and the page opens only once that is done.
void openCardPage(MyApp& myapp, CardPaymentParameters payment)
{
    if (!hasGateway(myapp.settings) || parseNumber(payment.amount).value_or(0) <= 0) {
        myapp.ui.alert({kTitle, u"Datos incompletos para procesar el pago"_s, {u"OK"_s}});
        return;
    }
    // First, so that the page it removes cannot drop the record that this one prepares.
    myapp.ui.removeScreen(routes::pagoWeb.name());
    const std::optional<QString> inDoubt = referenceInDoubt(myapp, payment);
    if (inDoubt) {
        payment.document = *inDoubt;
        payment.repeatsAttemptInDoubt = true;
    }
    const std::optional<QString> record =
        payment.tipo == PaymentSubject::pedido
            ? prepareOrderPayment(myapp, payment.amount, payment.document)
            : prepareReceiptPayment(myapp, payment.receipt, payment.document);
    if (!record) {
        myapp.ui.alert(
            {kTitle, u"No hay espacio en el dispositivo para registrar el pago."_s, {u"OK"_s}});
        return;
    }
    payment.record = *record;
    myapp.ui.gotoScreen(routes::pagoWeb, {Effect::Fade, 200ms}, payment);
    if (inDoubt) {
        myapp.ui.alert({u"Pago"_s, kRepeatedAttempt, {u"Continuar"_s}});
    }
}

} // namespace

void payOrder(MyApp& myapp, const QString& document)
{
    // The totals as the order will be paid: preparing its record settles them.
    RecalculaTotals(myapp);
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

void abandonPayment(MyApp& myapp, const CardPaymentParameters& payment)
{
    if (payment.tipo == PaymentSubject::pedido) {
        abandonOrderUnderWay(myapp, payment.record);
    } else {
        abandonPaymentUnderWay(myapp, payment.record);
    }
}

QString attemptSuffix(const MyApp& myapp)
{
    return u"_%1_%2"_s.arg(myapp.platform.clock.now().toString(u"HHmmss"), myapp.usuario);
}

} // namespace vendora
