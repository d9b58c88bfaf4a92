#include "core/device/receipt_outbox.h"

#include "core/device/under_way.h"
#include "core/myapp.h"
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

QString entryNamed(const MyApp& myapp, const QString& fileName)
{
    return outbox(myapp).filePath(fileName + u".json"_s);
}

QString entryOf(const MyApp& myapp, const UndeliveredPayment& payment)
{
    return entryNamed(myapp, payment.fileName);
}

QByteArray contentOf(const UndeliveredPayment& payment)
{
    const QJsonObject entry{{u"script"_s, QString::fromUtf8(payment.script)},
                            {u"num_factura"_s, payment.num_factura},
                            {u"serie"_s, payment.serie},
                            {u"efecto"_s, payment.efecto}};
    return QJsonDocument(entry).toJson();
}

bool store(const MyApp& myapp, const UndeliveredPayment& payment)
{
    return QDir().mkpath(outbox(myapp).path()) &&
           writeFile(entryOf(myapp, payment), contentOf(payment));
}

std::optional<UndeliveredPayment> readEntry(const QFileInfo& file)
{
    const auto entry = QJsonDocument::fromJson(readFile(file.filePath()).value_or(""));
    if (!entry.isObject()) {
        return std::nullopt;
    }
    return UndeliveredPayment{.fileName = file.completeBaseName(),
                              .script = entry[u"script"].toString().toUtf8(),
                              .num_factura = entry[u"num_factura"].toString(),
                              .serie = entry[u"serie"].toString(),
                              .efecto = entry[u"efecto"].toString()};
}

} // namespace

bool keepUndelivered(MyApp& myapp, const UndeliveredPayment& payment)
{
    std::erase(myapp.unstoredPayments, payment);
    if (store(myapp, payment)) {
        return true;
    }
    myapp.unstoredPayments.push_back(payment);
    return false;
}

bool prepareUndelivered(const MyApp& myapp, const UndeliveredPayment& payment)
{
    return writeUnderWay(entryOf(myapp, payment), contentOf(payment));
}

std::optional<UndeliveredPayment> confirmPaymentUnderWay(MyApp& myapp, const QString& fileName)
{
    const QString entry = entryNamed(myapp, fileName);
    if (!confirmUnderWay(entry)) {
        return std::nullopt;
    }
    return readEntry(QFileInfo(entry));
}

void abandonPaymentUnderWay(const MyApp& myapp, const QString& fileName)
{
    dropUnderWay(entryNamed(myapp, fileName));
}

void abandonPaymentsUnderWay(const MyApp& myapp)
{
    dropAllUnderWay(outbox(myapp).path());
}

void forgetUndelivered(MyApp& myapp, const UndeliveredPayment& payment)
{
    std::erase(myapp.unstoredPayments, payment);
    QFile::remove(entryOf(myapp, payment));
}

std::vector<UndeliveredPayment> undeliveredPayments(MyApp& myapp)
{
    std::erase_if(myapp.unstoredPayments,
                  [&](const UndeliveredPayment& payment) { return store(myapp, payment); });
    std::vector<UndeliveredPayment> payments = myapp.unstoredPayments;
    for (const QFileInfo& file : outbox(myapp).entryInfoList({u"*.json"_s}, QDir::Files)) {
        if (std::optional<UndeliveredPayment> payment = readEntry(file)) {
            payments.push_back(std::move(*payment));
        }
    }
    return payments;
}

} // namespace vendora
