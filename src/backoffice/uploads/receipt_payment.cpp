/*
 * Takes the payment of a receipt from its record on the device to the back office.
 * `prepareReceiptPayment` stores the payment ahead of its confirmation; `Cobrar` confirms that
 * record or makes a new one, writes the customer's copy and tries to deliver it. What cannot be
 * sent stays in the outbox, and `resendReceiptPayments` puts it through the same `deliver` later.
 * Script and file name are fixed when the payment is built, so a later sending repeats both
 * unchanged.
 */
#include "backoffice/uploads/receipt_payment.h"

#include "backoffice/link/transfers.h"
#include "backoffice/uploads/script.h"
#include "core/database/loaders.h"
#include "core/device/receipt_outbox.h"
#include "core/helpers/article_files.h"
#include "core/helpers/dates.h"
#include "core/helpers/euros.h"
#include "core/helpers/lookups.h"
#include "core/myapp.h"
#include "platform/files/files.h"
#include "platform/numbers.h"

namespace vendora {
namespace {

/// For whoever reads the script at the back office: the card attempts at the receipt that may
/// have been charged though their outcome never came.
QString attemptsRemark(const std::vector<CardAttempt>& attempts)
{
    if (attempts.empty()) {
        return {};
    }
    QStringList named;
    for (const CardAttempt& attempt : attempts) {
        named << u"ref. %1, %2"_s.arg(attempt.reference,
                                      euros(parseNumber(attempt.amount).value_or(0)));
    }
    return u"Pago con tarjeta sin confirmar, puede haberse cobrado: "_s + named.join(u"; "_s);
}

// Settles the receipt in full: with 40 pending, the update leaves 0 pending and the MOVCOBROS row
// records 40.
QByteArray paymentScript(const Receipt& receipt, const QString& customer, QDate today,
                         const std::vector<CardAttempt>& earlier)
{
    // Already a quoted literal and used as it is; another `sqlText` would quote it twice.
    const QString date = sqlText(dateAsDB(today));
    Script script;
    // One `arg` call fills all four places, so a series that contains text such as %4 is not
    // itself taken for a place to fill.
    script.add(u"UPDATE CAPCOBROS SET LIQUIDADA=1,IMPORTE_PENDIENTE=0 WHERE NUM_FACTURA=%1"
               " AND SERIE=%2 AND EFECTO=%3 AND FECHA_COBRO=%4"_s.arg(
                   sqlNumber(receipt.num_factura), sqlText(receipt.serie),
                   sqlNumber(receipt.efecto), date));
    script.addInsert("MOVCOBROS",
                     {{"SERIE", sqlText(receipt.serie)},
                      {"NUM_FACTURA", sqlNumber(receipt.num_factura)},
                      {"EFECTO", sqlNumber(receipt.efecto)},
                      {"SERIE_COBRO", sqlText(receipt.serie_cobro)},
                      {"NUM_COBRO", sqlNumber(receipt.num_cobro)},
                      {"EFECTO_MOVIMIENTO", sqlNumber(1)},
                      {"IMPORTE", sqlNumber(receipt.Importe_pendiente)},
                      {"FECHA", date},
                      {"CODIC_CLIENT", sqlText(customer)},
                      {"TIPODOCUMENTO", sqlText(u"F"_s)},
                      {"FORMA_PAGO", sqlText(receipt.forma_pago)},
                      {"FECHA_COBRO", date}},
                     attemptsRemark(earlier));
    return script.content();
}

/// Safe also when a sync has brought the receipt back since it was paid.
bool deleteReceipt(MyApp& myapp, const UndeliveredPayment& payment)
{
    // Numbers are compared as text, so a stored 125 matches '125', and NULL counts as empty text.
    // Finding no row is no failure, which lets each resend run this again.
    return myapp.dbConn.execute("DELETE FROM CapCobros WHERE ifnull(num_factura, '') || '' = ?"
                                " AND ifnull(serie, '') = ? AND ifnull(efecto, '') || '' = ?",
                                {payment.num_factura, payment.serie, payment.efecto});
}

Transfer deliver(MyApp& myapp, const UndeliveredPayment& payment)
{
    // First, so that no kill leaves a receipt on offer whose payment is no longer waiting.
    deleteReceipt(myapp, payment);
    Transfer transfer = sendContent(myapp, payment.script, u"docs/"_s + payment.fileName);
    // A payment is marked only after its transfer is done. A kill between the two steps makes the
    // same script go out again under the same name.
    if (transfer.isDone()) {
        markDelivered(myapp, payment);
    }
    return transfer;
}

UndeliveredPayment paymentOf(MyApp& myapp, const Receipt& receipt, const QString& reference,
                             const std::vector<CardAttempt>& earlier = {})
{
    const QDateTime now = myapp.platform.clock.now();
    const QString customer = Dlookup(myapp, "codic_client", "clients").toText();
    const auto nameAt = [&](const QDateTime& moment) {
        return u"brelvanta_%1_%2.dll"_s.arg(ReplaceCodiArticle(customer), stampOf(moment));
    };
    // Two payments within a second would otherwise share a name, and one would replace the other.
    QDateTime stamp = now;
    // Only the name's stamp moves on: if the names for seconds 10 and 11 are taken, the file gets
    // 12. The script keeps the date of `now`, even when the stamp passes midnight.
    while (isPaymentNameTaken(myapp, nameAt(stamp))) {
        stamp = stamp.addSecs(1);
    }
    return {
        .fileName = nameAt(stamp),
        .script = paymentScript(receipt, customer, now.date(), earlier),
        .num_factura = receipt.num_factura,
        .serie = receipt.serie,
        .efecto = receipt.efecto,
        .amount = receipt.Importe_pendiente,
        .reference = reference,
        .customer = customer,
        .earlier = earlier,
    };
}

/// The payment prepared as `record`, now kept; or, without a record, a new one kept as far as
/// there is room.
UndeliveredPayment confirmedPayment(MyApp& myapp, const Receipt& receipt, const QString& record)
{
    // The record counts only when it settles this very receipt. Otherwise the payment is built
    // from the receipt, with no reference and no earlier attempts.
    if (std::optional<UndeliveredPayment> prepared = confirmPaymentUnderWay(myapp, record);
        prepared && prepared->settles(receipt)) {
        return *prepared;
    }
    UndeliveredPayment payment = paymentOf(myapp, receipt, {});
    keepUndelivered(myapp, payment);
    return payment;
}

} // namespace

// Leaves the receipt in place and sends nothing; both wait for `Cobrar`. Gives nothing when the
// record could not be stored.
std::optional<QString> prepareReceiptPayment(MyApp& myapp, const Receipt& receipt,
                                             const QString& reference,
                                             const std::vector<CardAttempt>& earlier)
{
    const UndeliveredPayment payment = paymentOf(myapp, receipt, reference, earlier);
    if (!prepareUndelivered(myapp, payment)) {
        return std::nullopt;
    }
    return payment.fileName;
}

void Cobrar(MyApp& myapp, const Receipt& receipt, const QString& record)
{
    const UndeliveredPayment payment = confirmedPayment(myapp, receipt, record);
    // The customer's own record of the payment, which outlives the delivery.
    writeFile(myapp.platform.folders.documents + u'/' + payment.fileName, payment.script);
    // A failed transfer does not undo the payment: the customer is only told that it will be sent
    // later.
    if (const Transfer transfer = deliver(myapp, payment); !transfer.isDone()) {
        myapp.ui.alert({myapp.settings.nomEmpresa,
                        u"Su pago está realizado, pero no ha podido ser enviado. Queda guardado "
                        "en el dispositivo y se enviará automáticamente más tarde."_s});
    }
    // Comes after `deliver`, which deletes the receipt's row whether or not the sending succeeds.
    ReadCobros(myapp);
}

void resendReceiptPayments(MyApp& myapp)
{
    // One failure does not stop the others, and the customer gets no alert here. Each round also
    // deletes the receipt again, in case a sync has brought it back.
    for (const UndeliveredPayment& payment : undeliveredPayments(myapp)) {
        deliver(myapp, payment);
    }
}

} // namespace vendora
