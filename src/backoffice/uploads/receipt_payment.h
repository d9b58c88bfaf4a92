#pragma once

#include "core/device/under_way.h"

#include <QString>

#include <optional>

namespace vendora {

struct MyApp;
struct Receipt;

/// Writes, before the card page opens, what the success of the receipt's card payment under
/// `reference` must keep: its script, naming the `earlier` attempts whose outcome never came. The
/// name of that record; nothing when the device has no room for it, and the page must not open
/// then.
std::optional<QString> prepareReceiptPayment(MyApp& myapp, const Receipt& receipt,
                                             const QString& reference,
                                             const std::vector<CardAttempt>& earlier = {});

/// Records that the receipt has been paid by card, keeping the `record` prepared for it without
/// taking any room, uploads its script and takes it off the pending list, where it stays off
/// until a sync tells that the back office has settled it. Blocks. When the upload fails the user
/// is told, and the script waits on the device.
void Cobrar(MyApp& myapp, const Receipt& receipt, const QString& record);

/// Uploads the scripts that wait on the device, under their first names. Blocks, and shows nothing.
void resendReceiptPayments(MyApp& myapp);

} // namespace vendora
