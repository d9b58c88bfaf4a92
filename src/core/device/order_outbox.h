#pragma once

#include "core/device/under_way.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace vendora {

struct MyApp;

/// An order that must reach the back office exactly as it was written: one paid by card, or one
/// whose upload may have arrived without a confirmation. It stays on the device, whoever logs in,
/// until the back office has confirmed it, and it always goes out under the same name.
struct UndeliveredOrder {
    QString fileName; ///< of its script, which is also its name at the back office
    QByteArray script;
    QString num_pedido;
    QString usuario;
    QString amountPaid; ///< with two decimals; "" for an order that is not paid
    QString reference;  ///< under which the gateway charged it; "" for an order that is not paid
    /// Earlier card attempts at it whose outcome never came, of other amounts: its script names
    /// them for the back office, which settles whatever they may have charged.
    std::vector<CardAttempt> earlier;

    bool isPaid() const { return !amountPaid.isEmpty(); }
    bool operator==(const UndeliveredOrder&) const = default;
};

/// Keeps the order on the device. When the device cannot store it, it is kept in memory, and
/// stored by the next call that finds room; false then.
bool keepUndelivered(MyApp& myapp, const UndeliveredOrder& order);

/// Writes the order, with the amount that its card payment is for, as one whose payment is under
/// way: so that the payment's success needs no room on the device. False when it cannot be stored.
bool prepareUndelivered(const MyApp& myapp, const UndeliveredOrder& order);

/// The card payment of the order prepared under `fileName` has succeeded: it is kept from now on,
/// without taking any room. False when none was prepared.
bool confirmOrderUnderWay(MyApp& myapp, const QString& fileName);

/// Its card payment was refused. The earlier attempts in doubt that it named stay so.
void abandonOrderUnderWay(const MyApp& myapp, const QString& fileName);

/// Every card attempt at the order prepared under `fileName` whose outcome never came, oldest
/// first: it may have been charged, and the back office must hear of it.
std::vector<CardAttempt> orderAttemptsInDoubt(const MyApp& myapp, const QString& fileName);

/// An upload of the order that names its attempts in doubt has arrived: the record of them goes.
void settleOrderAttemptsInDoubt(const MyApp& myapp, const QString& fileName);

/// The reference of an earlier card payment of the order prepared under `fileName` whose outcome
/// never came: the page was left, the link lost or the app killed while it was open.
std::optional<QString> orderReferenceInDoubt(const MyApp& myapp, const QString& fileName);

/// Once the back office has confirmed it.
void forgetUndelivered(MyApp& myapp, const UndeliveredOrder& order);

/// Every order still to be delivered, oldest first.
std::vector<UndeliveredOrder> undeliveredOrders(MyApp& myapp);

/// The customer's order of that number, when it is still to be delivered.
std::optional<UndeliveredOrder> undeliveredOrder(const MyApp& myapp, const QString& num_pedido,
                                                 const QString& usuario);

} // namespace vendora
