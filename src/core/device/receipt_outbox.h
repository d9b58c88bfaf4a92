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

    bool settles(const Receipt& receipt) const
    {
        return receipt.num_factura == num_factura && receipt.serie == serie &&
               receipt.efecto == efecto;
    }
};

/// False when the device cannot store it.
bool keepUndelivered(const MyApp& myapp, const UndeliveredPayment& payment);

void forgetUndelivered(const MyApp& myapp, const UndeliveredPayment& payment);

std::vector<UndeliveredPayment> undeliveredPayments(const MyApp& myapp);

} // namespace vendora
