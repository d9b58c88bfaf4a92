/*
 * Follows the card payment of a receipt through its states, each told by where its JSON file lies:
 * under way beside the entry in `undelivered`, waiting as that entry, then delivered in
 * `delivered`. prepareUndelivered writes the first, confirmPaymentUnderWay turns it into the
 * second, and markDelivered moves it to the third, where reviewDeliveredPayments removes it after
 * a sync. The file's path derives from `fileName` throughout, so a payment must keep its name from
 * step to step. A payment that could not be stored waits in `myapp.unstoredPayments`, which the
 * listing, the name check and markDelivered therefore take into account too.
 */
#include "core/device/receipt_outbox.h"

#include "core/device/under_way.h"
#include "core/helpers/lookups.h"
#include "core/myapp.h"
#include "platform/files/durable.h"
#include "platform/files/files.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace vendora {
namespace {

/// Among the documents, which the system never clears to make room as it does a cache.
QDir outbox(const MyApp& myapp)
{
    return {myapp.platform.folders.documents + u"/undelivered"_s};
}

QDir delivered(const MyApp& myapp)
{
    return {myapp.platform.folders.documents + u"/delivered"_s};
}

// For `fileName` "x" the entry is "x.json", and under_way.cpp keeps its record under way as
// "x.json.paying" in the same folder.
QString entryNamed(const MyApp& myapp, const QString& fileName)
{
    return outbox(myapp).filePath(fileName + u".json"_s);
}

QString entryOf(const MyApp& myapp, const UndeliveredPayment& payment)
{
    return entryNamed(myapp, payment.fileName);
}

QString deliveredEntryOf(const MyApp& myapp, const UndeliveredPayment& payment)
{
    return delivered(myapp).filePath(payment.fileName + u".json"_s);
}

// The keys must match those that readContent looks up. `fileName` is left out, because it is read
// back from the name of the file.
QByteArray contentOf(const UndeliveredPayment& payment)
{
    const QJsonObject entry{{u"script"_s, QString::fromUtf8(payment.script)},
                            {u"num_factura"_s, payment.num_factura},
                            {u"serie"_s, payment.serie},
                            {u"efecto"_s, payment.efecto},
                            {u"amount"_s, payment.amount},
                            {u"reference"_s, payment.reference},
                            {u"customer"_s, payment.customer},
                            {u"earlier"_s, attemptsAsJson(payment.earlier)}};
    return QJsonDocument(entry).toJson();
}

bool store(const MyApp& myapp, const UndeliveredPayment& payment)
{
    return QDir().mkpath(outbox(myapp).path()) &&
           writeFileDurably(entryOf(myapp, payment), contentOf(payment));
}

// Only content that is no JSON object gives nothing, which covers the "" that callers pass for a
// file they could not read. A missing key gives an empty text, a zero amount or no earlier
// attempts.
std::optional<UndeliveredPayment> readContent(const QString& fileName, const QByteArray& content)
{
    const auto entry = QJsonDocument::fromJson(content);
    if (!entry.isObject()) {
        return std::nullopt;
    }
    return UndeliveredPayment{.fileName = fileName,
                              .script = entry[u"script"].toString().toUtf8(),
                              .num_factura = entry[u"num_factura"].toString(),
                              .serie = entry[u"serie"].toString(),
                              .efecto = entry[u"efecto"].toString(),
                              .amount = entry[u"amount"].toDouble(),
                              .reference = entry[u"reference"].toString(),
                              .customer = entry[u"customer"].toString(),
                              .earlier = attemptsFromJson(entry[u"earlier"])};
}

std::optional<UndeliveredPayment> readEntry(const QFileInfo& file)
{
    // completeBaseName takes off the last suffix alone, so a name with dots of its own survives:
    // "a.b.json" gives "a.b".
    return readContent(file.completeBaseName(), readFile(file.filePath()).value_or(""));
}

std::vector<UndeliveredPayment> entriesIn(const QDir& folder)
{
    std::vector<UndeliveredPayment> payments;
    // The filter must match the whole name, so records under way, which end in ".json.paying", are
    // not taken for waiting payments.
    for (const QFileInfo& file : folder.entryInfoList({u"*.json"_s}, QDir::Files)) {
        if (std::optional<UndeliveredPayment> payment = readEntry(file)) {
            payments.push_back(std::move(*payment));
        }
    }
    return payments;
}

Receipt receiptOf(const UndeliveredPayment& payment)
{
    return {.num_factura = payment.num_factura, .serie = payment.serie, .efecto = payment.efecto};
}

// Amounts are compared as whole cents, since doubles are inexact: 19.99 * 100 comes out just below
// 1999, and rounding gives 1999 where truncation would give 1998.
qint64 centsOf(double amount)
{
    return qRound64(amount * 100);
}

} // namespace

bool keepUndelivered(MyApp& myapp, const UndeliveredPayment& payment)
{
    // Taken out first, so that keeping the same payment again after another failure does not hold
    // it twice in memory. The comparison covers every field, not the name alone.
    std::erase(myapp.unstoredPayments, payment);
    if (store(myapp, payment)) {
        return true;
    }
    myapp.unstoredPayments.push_back(payment);
    return false;
}

// The new record is written before any old one is dropped, so a failed write leaves the earlier
// attempts in doubt on record. If reference R is in doubt under file A and is prepared again under
// file B, A's record goes; had B another reference, both would stay.
bool prepareUndelivered(const MyApp& myapp, const UndeliveredPayment& payment)
{
    const std::vector<UndeliveredPayment> inDoubt = paymentsInDoubt(myapp, receiptOf(payment));
    if (!writeUnderWay(entryOf(myapp, payment), contentOf(payment))) {
        return false;
    }
    for (const UndeliveredPayment& earlier : inDoubt) {
        // An attempt prepared again under its own name is in this list too. Without the comparison
        // of names, the record just written would be dropped.
        if (earlier.fileName != payment.fileName && earlier.reference == payment.reference) {
            dropUnderWay(entryOf(myapp, earlier));
        }
    }
    return true;
}

std::optional<UndeliveredPayment> confirmPaymentUnderWay(MyApp& myapp, const QString& fileName)
{
    const QString entry = entryNamed(myapp, fileName);
    // The record has to become the entry before it can be read as one, as readEntry reads the path
    // without the ".paying" suffix.
    if (!confirmUnderWay(entry)) {
        return std::nullopt;
    }
    return readEntry(QFileInfo(entry));
}

void abandonPaymentUnderWay(const MyApp& myapp, const QString& fileName)
{
    dropUnderWay(entryNamed(myapp, fileName));
}

std::optional<UndeliveredPayment> paymentInDoubt(const MyApp& myapp, const Receipt& receipt)
{
    std::vector<UndeliveredPayment> payments = paymentsInDoubt(myapp, receipt);
    if (payments.empty()) {
        return std::nullopt;
    }
    // The list runs from oldest to newest, so the last one is the latest attempt.
    return std::move(payments.back());
}

std::vector<UndeliveredPayment> paymentsInDoubt(const MyApp& myapp, const Receipt& receipt)
{
    std::vector<UndeliveredPayment> payments;
    for (const QString& entry : entriesUnderWay(outbox(myapp).path())) {
        // `entry` is the path of the future outbox entry, already without ".paying". Its base name
        // is therefore the payment's `fileName`, while readUnderWay adds the suffix again to find
        // the content.
        std::optional<UndeliveredPayment> payment =
            readContent(QFileInfo(entry).completeBaseName(), readUnderWay(entry).value_or(""));
        if (payment && payment->settles(receipt)) {
            payments.push_back(std::move(*payment));
        }
    }
    // Their names hold the moment that they were made.
    std::ranges::sort(payments, {}, &UndeliveredPayment::fileName);
    return payments;
}

void markDelivered(MyApp& myapp, const UndeliveredPayment& payment)
{
    std::erase(myapp.unstoredPayments, payment);
    for (const UndeliveredPayment& inDoubt : paymentsInDoubt(myapp, receiptOf(payment))) {
        // Only the attempts that this payment names are dropped, matched by reference. Another
        // attempt in doubt at the same receipt stays, as the back office has not heard of it
        // through this script.
        if (std::ranges::any_of(payment.earlier, [&](const CardAttempt& attempt) {
                return attempt.reference == inDoubt.reference;
            })) {
            dropUnderWay(entryOf(myapp, inDoubt));
        }
    }
    const QString mark = deliveredEntryOf(myapp, payment);
    // One rename: the payment is at every moment either waiting or delivered.
    if (QDir().mkpath(delivered(myapp).path()) && !moveOverDurably(entryOf(myapp, payment), mark)) {
        // Reached when there was no entry to rename, as for a payment that only memory held, or
        // when the rename failed. The mark is then written from the payment itself.
        writeFileDurably(mark, contentOf(payment));
        QFile::remove(entryOf(myapp, payment));
    }
}

std::vector<UndeliveredPayment> undeliveredPayments(MyApp& myapp)
{
    // Each payment held in memory gets another try, and one that is stored leaves memory. This
    // comes before the folder is read, so that such a payment is returned once, from its file.
    // Those still without room come first in the result.
    std::erase_if(myapp.unstoredPayments,
                  [&](const UndeliveredPayment& payment) { return store(myapp, payment); });
    std::vector<UndeliveredPayment> payments = myapp.unstoredPayments;
    std::ranges::move(entriesIn(outbox(myapp)), std::back_inserter(payments));
    return payments;
}

bool isPaymentNameTaken(const MyApp& myapp, const QString& fileName)
{
    const QString entry = entryNamed(myapp, fileName);
    // A payment that could not be stored has no file in either folder, so memory is searched as
    // well.
    return QFile::exists(entry) || readUnderWay(entry) ||
           QFile::exists(delivered(myapp).filePath(fileName + u".json"_s)) ||
           std::ranges::any_of(myapp.unstoredPayments, [&](const UndeliveredPayment& payment) {
               return payment.fileName == fileName;
           });
}

std::vector<UndeliveredPayment> deliveredPayments(const MyApp& myapp)
{
    return entriesIn(delivered(myapp));
}

void reviewDeliveredPayments(MyApp& myapp)
{
    const QString customer = Dlookup(myapp, "codic_client", "clients").toText();
    for (const UndeliveredPayment& payment : deliveredPayments(myapp)) {
        // A payment that names no customer is not skipped: it is compared with the receipts of
        // whichever customer the device holds now.
        if (!payment.customer.isEmpty() && payment.customer != customer) {
            continue;
        }
        const std::vector<double> listed =
            myapp.dbConn.select("SELECT ifnull(Importe_pendiente, 0) FROM CapCobros"
                                " WHERE ifnull(num_factura, '') || '' = ? AND ifnull(serie, '') = ?"
                                " AND ifnull(efecto, '') || '' = ?",
                                {payment.num_factura, payment.serie, payment.efecto},
                                [](const SqlRow& row) { return row.number(0); });
        const bool stillListed = std::ranges::any_of(
            listed, [&](double pending) { return centsOf(pending) == centsOf(payment.amount); });
        // A payment of 50.00 keeps its mark while a matching row still has 50.00 pending. Once the
        // row shows 20.00, or is gone, the mark is removed.
        if (!stillListed) {
            QFile::remove(deliveredEntryOf(myapp, payment));
        }
    }
}

} // namespace vendora
