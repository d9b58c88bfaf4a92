#pragma once

#include <QString>

namespace vendora {

struct MyApp;
struct Receipt;

// Both open a new card page, which completes the payment. Without a gateway, or without an amount
// above zero, they tell the user so instead.

/// Pays the open order under the reference `document`.
void payOrder(MyApp& myapp, const QString& document);

/// Pays what is pending of a receipt.
void payReceipt(MyApp& myapp, const Receipt& receipt);

/// The end of a reference that tells one attempt from the next: "_hhmmss_<user>".
QString attemptSuffix(const MyApp& myapp);

} // namespace vendora
