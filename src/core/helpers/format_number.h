#pragma once

#include <QString>

namespace vendora {

struct MyApp;

/// What a number stands for, which decides its decimals.
enum class NumberKind {
    Total,    ///< two decimals, a half cent away from zero: every amount shown, stored or sent
    Quantity, ///< `DecCantitats`
    Price,    ///< `DecPreus`
    Discount, ///< `DecDtos`
    Whole,    ///< none
};

/// `value` with a point and the decimals of its kind: an amount rounded on its decimal value
/// (`roundedNumber`), any other figure as its binary value lies.
QString FormatNumber(const MyApp& myapp, NumberKind kind, double value);

} // namespace vendora
