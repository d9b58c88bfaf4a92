#include "ordering/payment/card_payment.h"

#include "backoffice/uploads/receipt_payment.h"
#include "backoffice/uploads/send_order.h"
#include "core/device/order_outbox.h"
#include "core/device/receipt_outbox.h"
#include "core/helpers/euros.h"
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

/// The earlier attempts at the same payment whose outcome never came, oldest first.
std::vector<CardAttempt> attemptsInDoubt(const MyApp& myapp, const CardPaymentParameters& payment)
{
    if (payment.tipo == PaymentSubject::pedido) {
        return orderAttemptsInDoubt(myapp, orderPaymentRecord(myapp));
    }
    std::vector<CardAttempt> attempts;
    for (const UndeliveredPayment& inDoubt : paymentsInDoubt(myapp, payment.receipt)) {
        if (!inDoubt.reference.isEmpty()) {
            attempts.push_back(
                {.reference = inDoubt.reference, .amount = amountDigits(inDoubt.amount)});
        }
    }
    return attempts;
}

/// A reference that none of `taken` has: a new attempt must never reach the gateway as a repeat.
QString freshReference(const MyApp& myapp, const CardPaymentParameters& payment,
                       const std::vector<CardAttempt>& taken)
{
    const auto isTaken = [&](const QString& reference) {
        return std::ranges::any_of(
            taken, [&](const CardAttempt& attempt) { return attempt.reference == reference; });
    };
    const QString base = payment.tipo == PaymentSubject::pedido
                             ? myapp.num_Pedido
                             : payment.receipt.serie + u'_' + payment.receipt.num_factura;
    QString reference = payment.document;
    for (int later = 0; isTaken(reference); ++later) {
        reference = base + attemptSuffix(myapp, later);
    }
    return reference;
}

/// An amount within a sentence, its sign kept on the line of its figure.
QString amountInText(const QString& digits)
{
    return euros(parseNumber(digits).value_or(0)).replace(u' ', QChar::Nbsp);
}

/// What the customer must know before paying, when earlier attempts may have been charged.
QString doubtNotice(const MyApp& myapp, const std::vector<CardAttempt>& earlier,
                    const std::optional<CardAttempt>& repeated, const QString& amount)
{
    if (earlier.empty()) {
        return repeated ? kRepeatedAttempt : QString();
    }
    QStringList amounts;
    for (const CardAttempt& attempt : earlier) {
        amounts << amountInText(attempt.amount);
    }
    const QString listed =
        amounts.size() == 1
            ? amounts.front()
            : amounts.mid(0, amounts.size() - 1).join(u", de "_s) + u" y de "_s + amounts.back();
    const QString wholesaler = myapp.settings.nomEmpresa;
    QString notice =
        earlier.size() == 1
            ? u"Un intento anterior de este pago, de %1, no llegó a confirmarse y puede que se le "
              "haya cobrado: si fue así, %2 lo regularizará. "_s.arg(listed, wholesaler)
            : u"Unos intentos anteriores de este pago, de %1, no llegaron a confirmarse y puede "
              "que se le hayan cobrado: si fue así, %2 los regularizará. "_s.arg(listed,
                                                                                 wholesaler);
    const QString now = amountInText(amount);
    notice += repeated ? u"Este intento repite el de %1, que tampoco llegó a confirmarse, de modo "
                         "que ese no se le cobrará dos veces."_s.arg(now)
                       : u"Este es un pago nuevo, de %1."_s.arg(now);
    return notice;
}

/// No one is charged without a record of the payment on the device: what its success keeps is
/// written first, and the page opens only once that is done. An earlier attempt whose outcome
/// never came is repeated, under its reference, only for the same amount: for another, this is a
/// new attempt, and the earlier one stays on record for the back office to hear of.
void openCardPage(MyApp& myapp, CardPaymentParameters payment)
{
    if (!hasGateway(myapp.settings) || parseNumber(payment.amount).value_or(0) <= 0) {
        myapp.ui.alert({kTitle, u"Datos incompletos para procesar el pago"_s, {u"OK"_s}});
        return;
    }
    // First, so that the page it removes cannot drop the record that this one prepares.
    myapp.ui.removeScreen(routes::pagoWeb.name());
    std::vector<CardAttempt> earlier = attemptsInDoubt(myapp, payment);
    std::optional<CardAttempt> repeated;
    if (const auto same = std::ranges::find_if(
            earlier.rbegin(), earlier.rend(),
            [&](const CardAttempt& attempt) { return sameAmount(attempt.amount, payment.amount); });
        same != earlier.rend()) {
        repeated = *same;
        earlier.erase(std::next(same).base());
        payment.document = repeated->reference;
        payment.repeatsAttemptInDoubt = true;
    } else {
        payment.document = freshReference(myapp, payment, earlier);
    }
    const std::optional<QString> record =
        payment.tipo == PaymentSubject::pedido
            ? prepareOrderPayment(myapp, payment.amount, payment.document, earlier)
            : prepareReceiptPayment(myapp, payment.receipt, payment.document, earlier);
    if (!record) {
        myapp.ui.alert(
            {kTitle, u"No hay espacio en el dispositivo para registrar el pago."_s, {u"OK"_s}});
        return;
    }
    payment.record = *record;
    myapp.ui.gotoScreen(routes::pagoWeb, {Effect::Fade, 200ms}, payment);
    if (const QString notice = doubtNotice(myapp, earlier, repeated, payment.amount);
        !notice.isEmpty()) {
        myapp.ui.alert({u"Pago"_s, notice, {u"Continuar"_s}});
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

QString attemptSuffix(const MyApp& myapp, int secondsLater)
{
    return u"_%1_%2"_s.arg(myapp.platform.clock.now().addSecs(secondsLater).toString(u"HHmmss"),
                           myapp.usuario);
}

} // namespace vendora
