#pragma once

#include <QString>

// How a screen writes amounts, prices and discounts: every figure of money or percentage that a
// user reads is written by one of these, so that one figure reads alike on every screen. Figures
// take a point for decimals whatever the locale.
namespace vendora {

/// An amount with two decimals and no sign: "4.50". The summaries' figures.
QString amountDigits(double amount);

/// Every amount of money: two decimals, a blank and the sign, "4.50 €".
QString euros(double amount);

/// A price for a unit: "4.50 € / Caja".
QString eurosPer(double amount, const QString& unit);

/// A percentage rounded to a whole number: "5" ("%.0f": 12.5 gives 12, 12.6 gives 13).
QString wholePercent(double percentage);

/// A percentage in its shortest form, for a rule that a sentence states: "12.5".
QString plainPercent(double percentage);

/// A discount beside a price, rounded to a whole number: "(5%)".
QString discountText(double percentage);

} // namespace vendora
