#include "pricing/paid_mark.h"

#include "core/myapp.h"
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
    return writeFile(markPath(myapp), u"%1\n%2\n"_s.arg(myapp.num_Pedido, amount).toUtf8());
}

bool isOrderPaid(const MyApp& myapp)
{
    return myapp.dbCabecera.facturat;
}

std::optional<QString> amountPaid(const MyApp& myapp)
{
    if (isOrderPaid(myapp)) {
        return myapp.dbCabecera.Importe_total;
    }
    const QStringList mark = readLines(markPath(myapp));
    if (mark.size() != 2 || mark[0] != myapp.num_Pedido) {
        return std::nullopt;
    }
    return mark[1];
}

void clearPaidMark(MyApp& myapp)
{
    myapp.dbCabecera.facturat = false;
    QFile::remove(markPath(myapp));
}

} // namespace vendora
