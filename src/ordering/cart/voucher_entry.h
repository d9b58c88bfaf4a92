#pragma once

#include <QString>

namespace vendora {

struct MyApp;

/// Opens the overlay in which a voucher's code is typed.
void askForVoucher(MyApp& myapp);

/// Applies the voucher with the typed code and tells the user how that ended.
void redeemVoucher(MyApp& myapp, const QString& typedCode);

} // namespace vendora
