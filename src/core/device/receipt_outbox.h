#pragma once

#include "core/device/under_way.h"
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
    double amount = 0; ///< what was paid: the receipt's pending amount then
    QString reference; ///< under which the gateway charged it
    QString customer;  ///< whose receipt it is: `codic_client`
    /// Earlier card attempts at the receipt whose outcome never came, of other amounts: its script
    /// names them for the back office, which settles whatever they may have charged.
    std::vector<CardAttempt> earlier;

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

/// Writes the payment as one under way, so that its success needs no room on the device; it
/// replaces the attempt in doubt at the same receipt that it repeats, if any. False when it cannot
/// be stored.
bool prepareUndelivered(const MyApp& myapp, const UndeliveredPayment& payment);

/// The payment prepared under `fileName` has succeeded: it is kept from now on, without taking any
/// room. Nothing when none was prepared.
std::optional<UndeliveredPayment> confirmPaymentUnderWay(MyApp& myapp, const QString& fileName);

/// The payment was refused.
void abandonPaymentUnderWay(const MyApp& myapp, const QString& fileName);

/// An earlier card payment of the receipt whose outcome never came: the page was left, the link
/// lost or the app killed while it was open.
std::optional<UndeliveredPayment> paymentInDoubt(const MyApp& myapp, const Receipt& receipt);

/// Every such payment, oldest first. Each stays until the back office has heard of it.
std::vector<UndeliveredPayment> paymentsInDoubt(const MyApp& myapp, const Receipt& receipt);

/// The back office has confirmed the payment. It is remembered as delivered, so that the receipt is
/// not offered again while the back office still lists it as it stood; the attempts in doubt that
/// its script named are forgotten.
void markDelivered(MyApp& myapp, const UndeliveredPayment& payment);

/// Those stored and those that memory holds.
std::vector<UndeliveredPayment> undeliveredPayments(MyApp& myapp);

/// Whether a payment that the device still knows of, waiting, under way or delivered, has the name
/// `fileName`: a name must never stand for two payments.
bool isPaymentNameTaken(const MyApp& myapp, const QString& fileName);

/// The payments delivered whose receipts the latest sync still listed as they were paid.
std::vector<UndeliveredPayment> deliveredPayments(const MyApp& myapp);

/// After a sync that has listed the customer's receipts anew: a delivered payment of that customer
/// whose receipt it no longer lists, or lists with another pending amount, is settled for good and
/// forgotten. Those of other customers wait for their own syncs.
void reviewDeliveredPayments(MyApp& myapp);

} // namespace vendora
