#pragma once

#include "platform/literals.h"

#include <QDirIterator>
#include <QString>
#include <QStringList>

namespace vendora {

/// What the second edition's alerts say around a payment, word for word.
inline const QString kCompany = u"Marisol Hostelería"_s;
inline const QString kInvoice = u"FACTURA  A  2601"_s;
inline const QString kSent = u"Su Pedido se ha enviado correctamente"_s;
/// After a link to the card gateway was lost mid-payment.
inline const QString kInDoubt =
    u"No se ha podido saber si el pago se ha realizado, porque se ha perdido la conexión con la "
    "pasarela de pago. Si vuelve a pagar el mismo importe, se repetirá la misma operación, de "
    "modo que no se le cobrará dos veces."_s;
/// Before a card attempt that repeats one whose outcome never came.
inline const QString kRepeated =
    u"Un intento anterior de este pago no llegó a confirmarse. Este intento repite la misma "
    "operación, de modo que no se le cobrará dos veces."_s;

/// The records of card attempts whose outcome never came, anywhere below `documents`.
inline QStringList recordsInDoubt(const QString& documents)
{
    QStringList records;
    for (QDirIterator files(documents, {u"*.paying"_s}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        records << files.next();
    }
    return records;
}

} // namespace vendora
