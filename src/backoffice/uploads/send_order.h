#pragma once

#include "core/device/under_way.h"

#include <QString>

#include <optional>

namespace vendora {

struct MyApp;

// Both block, tell the user how the send ended and take the busy box down. With an empty cart, as
// after a second tap, they send nothing.

/// Sends the open order, provided that a remembered login still matches its user file.
void validacioUsuari(MyApp& myapp);

/// Totals the open order, records it in the local history and uploads its script. Success empties
/// the cart and goes to the home screen; failure keeps the cart for another try. An order that is
/// held goes out as the script that the device keeps for it, under the same name; so does one
/// whose upload may have arrived unconfirmed, which is held from then on.
void enviarPedido(MyApp& myapp);

/// Keeps the open order's script, as it stands, to be delivered whatever becomes of the cart:
/// once its `amount` has been paid by card. False when the device could not store it, though it
/// is kept in memory then.
bool keepPaidOrder(MyApp& myapp, const QString& amount);

/// Writes, before the card page opens, what the success of a card payment of `amount` under
/// `reference` for the open order must keep: its script as it will go out paid, naming the
/// `earlier` attempts whose outcome never came. The name of that record; nothing when the device
/// has no room for it, and the page must not open then.
std::optional<QString> prepareOrderPayment(MyApp& myapp, const QString& amount,
                                           const QString& reference,
                                           const std::vector<CardAttempt>& earlier = {});

/// The record that a card payment of the open order would be prepared under.
QString orderPaymentRecord(const MyApp& myapp);

/// The card payment prepared as `record` has succeeded: the order is kept as paid, without taking
/// any room on the device. An order paid without a record is kept as `keepPaidOrder` does.
void confirmOrderPayment(MyApp& myapp, const QString& record, const QString& amount);

/// Once the cart has been read: the delivery data, remarks and terms of an order that is held are
/// those that its kept script carries, as it was sent or paid.
void restoreHeldOrder(MyApp& myapp);

/// Delivers the orders that wait in the device's outbox, but for one of the open cart that is not
/// paid, which waits for its customer to send it. Quietly.
void resendOrders(MyApp& myapp);

} // namespace vendora
