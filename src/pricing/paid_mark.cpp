/*
 * Keeps a card payment in the header's flag and in a small file, and answers from these and from
 * the order waiting for delivery. markOrderPaid writes both and clearPaidMark removes both. The
 * flag speaks for the present total, while the file still tells the amount after the total has
 * changed.
 */
#include "pricing/paid_mark.h"

#include "core/device/order_outbox.h"
#include "core/myapp.h"
#include "platform/files/durable.h"
#include "platform/files/files.h"

#include <QFile>

namespace vendora {

namespace {

/// Two lines: the order's number and the amount.
QString markPath(const MyApp& myapp)
{
    return myapp.dataPath(u"paidorder.txt"_s);
}

} // namespace

bool markOrderPaid(MyApp& myapp, const QString& amount)
{
    myapp.dbCabecera.facturat = amount == myapp.dbCabecera.Importe_total;
    return writeFileDurably(markPath(myapp), u"%1\n%2\n"_s.arg(myapp.num_Pedido, amount).toUtf8());
}

bool isOrderPaid(const MyApp& myapp)
{
    return myapp.dbCabecera.facturat;
}

std::optional<QString> amountPaid(const MyApp& myapp)
{
    // A set flag means that the total equals the payment, so the total can stand for it.
    if (isOrderPaid(myapp)) {
        return myapp.dbCabecera.Importe_total;
    }
    const auto undelivered = undeliveredOrder(myapp, myapp.num_Pedido, myapp.usuario);
    if (undelivered && undelivered->isPaid()) {
        return undelivered->amountPaid;
    }
    const QStringList mark = readLines(markPath(myapp));
    // A mark that bears another order's number, or has not exactly two lines, counts as no
    // payment.
    if (mark.size() != 2 || mark[0] != myapp.num_Pedido) {
        return std::nullopt;
    }
    return mark[1];
}

OrderHold orderHold(const MyApp& myapp)
{
    // An open card page outranks the payment and delivery states.
    if (myapp.payingOrder) {
        return OrderHold::Paying;
    }
    if (isOrderPaid(myapp)) {
        return OrderHold::Paid;
    }
    const auto undelivered = undeliveredOrder(myapp, myapp.num_Pedido, myapp.usuario);
    if (!undelivered) {
        return OrderHold::None;
    }
    return undelivered->isPaid() ? OrderHold::Paid : OrderHold::AwaitingConfirmation;
}

void clearPaidMark(MyApp& myapp)
{
    myapp.dbCabecera.facturat = false;
    QFile::remove(markPath(myapp));
}

} // namespace vendora
