#pragma once

#include "core/records/customer_records.h"

#include <QByteArray>

#include <optional>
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

/// Writes the payment as one under way, so that its success needs no room on the device. False
/// when it cannot be stored.
bool prepareUndelivered(const MyApp& myapp, const UndeliveredPayment& payment);

/// The payment prepared under `fileName` has succeeded: it is kept from now on, without taking any
/// room. Nothing when none was prepared.
std::optional<UndeliveredPayment> confirmPaymentUnderWay(MyApp& myapp, const QString& fileName);

/// The payment was refused or abandoned.
void abandonPaymentUnderWay(const MyApp& myapp, const QString& fileName);

/// At a start, when no payment can be under way: those prepared were never confirmed.
void abandonPaymentsUnderWay(const MyApp& myapp);

void forgetUndelivered(MyApp& myapp, const UndeliveredPayment& payment);

/// Those stored and those that memory holds.
std::vector<UndeliveredPayment> undeliveredPayments(MyApp& myapp);

} // namespace vendora
