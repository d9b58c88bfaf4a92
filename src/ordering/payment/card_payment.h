#pragma once

#include <QString>

namespace vendora {

struct MyApp;
struct Receipt;
struct CardPaymentParameters;

// Both open a new card page, which completes the payment. Without a gateway, without an amount
// above zero, or without room on the device to record the payment, they tell the user so instead.

/// Pays the open order under the reference `document`.
void payOrder(MyApp& myapp, const QString& document);

/// Pays what is pending of a receipt.
void payReceipt(MyApp& myapp, const Receipt& receipt);

/// The card page of `payment` has closed without its success: what was written for that goes.
void abandonPayment(MyApp& myapp, const CardPaymentParameters& payment);

/// The end of a reference that tells one attempt from the next: "_hhmmss_<user>".
QString attemptSuffix(const MyApp& myapp);

} // namespace vendora
