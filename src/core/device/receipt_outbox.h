#pragma once

#include "core/records/customer_records.h"

#include <QByteArray>

#include <vector>

namespace vendora {

struct MyApp;

/// The card payment of a receipt, of which the back office has not heard yet. It stays on the
/// device, whoever logs in, until it has been delivered.
struct UndeliveredPayment {
    QString fileName; ///< of its script
    QByteArray script;
    QString num_factura;
    QString serie;
    QString efecto;

    bool operator==(const UndeliveredPayment&) const = default;
    bool settles(const Receipt& receipt) const
    {
        return receipt.num_factura == num_factura && receipt.serie == serie &&
               receipt.efecto == efecto;
    }
};

/// False when the device cannot store it. It is then kept in memory, and stored by the next call
/// that finds room.
bool keepUndelivered(MyApp& myapp, const UndeliveredPayment& payment);

void forgetUndelivered(MyApp& myapp, const UndeliveredPayment& payment);

/// Those stored and those that memory holds.
std::vector<UndeliveredPayment> undeliveredPayments(MyApp& myapp);

} // namespace vendora
