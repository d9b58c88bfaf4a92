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

/// The card page of `payment` has closed on a refusal: what was written for its success goes. Any
/// other end without a success leaves that record in doubt, for the next attempt to repeat.
void abandonPayment(MyApp& myapp, const CardPaymentParameters& payment);

/// The end of a reference that tells one attempt from the next: "_hhmmss_<user>", of the time
/// now or `secondsLater`.
QString attemptSuffix(const MyApp& myapp, int secondsLater = 0);

} // namespace vendora
