#pragma once

namespace vendora {

struct MyApp;
struct Receipt;

/// Records that the receipt has been paid by card, uploads its script and takes it off the pending
/// list. Blocks. When the upload fails the user is told, and the script waits on the device.
void Cobrar(MyApp& myapp, const Receipt& receipt);

/// Uploads the scripts that wait on the device, under their first names. Blocks, and shows nothing.
void resendReceiptPayments(MyApp& myapp);

} // namespace vendora
