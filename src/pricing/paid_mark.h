#pragma once

#include <QString>

#include <optional>

namespace vendora {

struct MyApp;

// A card payment of the open order is kept on the device, with the order's number and the amount,
// until the order is sent; the order waiting to be delivered keeps it too. Every cart operation
// keeps the header's `facturat` true exactly while the total equals that amount; nobody else writes
// it.

/// Records that `amount`, with two decimals, has been paid for the open order. False when the
/// device could not store it; the mark then lasts until the total changes or the app ends.
bool markOrderPaid(MyApp& myapp, const QString& amount);

/// Whether the open order is paid at its present total.
bool isOrderPaid(const MyApp& myapp);

/// What has been paid for the open order, whatever its total is now.
std::optional<QString> amountPaid(const MyApp& myapp);

/// What keeps the open order as it stands.
enum class OrderHold {
    None,
    Paying,               ///< the card page is open for it
    Paid,                 ///< paid by card, and waiting to reach the back office
    AwaitingConfirmation, ///< sent, but the back office never confirmed it
};

/// Nothing changes or discards an order that is held, but its delivery.
OrderHold orderHold(const MyApp& myapp);

/// Forgets the payment. Emptying the cart and closing the order do so themselves.
void clearPaidMark(MyApp& myapp);

} // namespace vendora
