#pragma once

#include <QString>

// How a screen writes amounts, prices and discounts: every figure of money or percentage that a
// user reads is written by one of these, so that one figure reads alike on every screen. Figures
// take a point for decimals whatever the locale, and two decimals unless a form says otherwise.
namespace vendora {

/// An amount with two decimals and no sign: "4.50". The summaries' figures.
QString amountDigits(double amount);

/// An amount in its shortest form and no sign: "100", "4.5".
QString plainAmount(double amount);

/// With two decimals: "4.50 €".
QString euros(double amount);

/// In its shortest form: "4.5 €", "12 €". A list price struck through, a grid's price and a
/// receipt's total, which are written as they are held.
QString plainEuros(double amount);

/// With two decimals and the sign at once: "4.50€". The unit note and the minimum order.
QString tightEuros(double amount);

/// A price for a unit: "4.50 € / Caja", or "4.5 € / Caja" when `plain`.
QString eurosPer(double amount, const QString& unit, bool plain = false);

/// A percentage rounded to a whole number: "5" ("%.0f": 12.5 gives 12, 12.6 gives 13).
QString wholePercent(double percentage);

/// A percentage in its shortest form: "12.5".
QString plainPercent(double percentage);

/// How a discount stands beside a price.
enum class DiscountForm {
    Row,   ///< a catalogue row: "(5%)"
    Sheet, ///< the product sheet: "(Dto 5%)"
    Line,  ///< a line of the cart, and a row that shows one: "( 5 % )"
};

/// The discount, rounded to a whole number, in the form of its place.
QString discountText(double percentage, DiscountForm form);

} // namespace vendora
