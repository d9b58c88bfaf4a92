#pragma once

#include "platform/literals.h"
#include "platform/numbers.h"

// Amounts as the screens show them.
namespace vendora {

/// With two decimals: "4.50 €".
inline QString euros(double amount)
{
    return fixedNumber(amount, 2) + u" €"_s;
}

/// In its shortest form: "4.5 €".
inline QString plainEuros(double amount)
{
    return plainNumber(amount) + u" €"_s;
}

} // namespace vendora
