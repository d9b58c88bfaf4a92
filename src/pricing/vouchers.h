#pragma once

#include <QString>

namespace vendora {

struct MyApp;

struct VoucherResult {
    enum class Outcome { Applied, NotFound, EmptyCart, AlreadyApplied, NotSaved, Final };

    Outcome outcome = Outcome::NotFound;
    double percentage = 0;
};

/// Adds the percentage of the voucher with the typed code to the discount of every line that is no
/// gift, up to 100 %, and marks those lines. An order takes one voucher, and a held one none.
VoucherResult applyVoucher(MyApp& myapp, const QString& typedCode);

} // namespace vendora
