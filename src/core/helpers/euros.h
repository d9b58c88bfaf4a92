#pragma once

#include <QString>

// How a screen writes amounts, prices and discounts: every figure of money or percentage that a
// user reads is written by one of these, each named for its form, and each place uses the form
// that it has always had. Figures take a point for decimals whatever the locale. An amount with
// two decimals is rounded on its decimal value, a half cent away from zero, as the cart rounds it;
// a plain number is the shortest text of the value, up to 14 significant digits.
namespace vendora {

/// Two decimals and no sign: "4.50". The summaries' figures.
QString amountDigits(double amount);

/// The shortest form and no sign: "100", "4.5".
QString plainAmount(double amount);

/// Two decimals, a blank and the sign: "4.50 €".
QString euros(double amount);

/// The shortest form, a blank and the sign: "4.5 €", "12 €".
QString plainEuros(double amount);

/// Two decimals and the sign at once: "4.50€".
QString tightEuros(double amount);

/// The shortest form and the word: "100 euros".
QString plainEurosInWords(double amount);

/// Two decimals per unit, with a slash: "4.50 € / Caja".
QString eurosPerUnit(double amount, const QString& unit);

/// The shortest form per unit, with a slash: "4.5 € / Caja".
QString plainEurosPerUnit(double amount, const QString& unit);

/// Two decimals, then the unit without a slash: "4.50 € Kilo"; "4.50 €" without a unit.
QString eurosBeforeUnit(double amount, const QString& unit);

/// A percentage rounded to a whole number: "5" ("%.0f": 12.5 gives 12, 12.6 gives 13).
QString wholePercent(double percentage);

/// A percentage in its shortest form, for a rule that a sentence states: "12.5".
QString plainPercent(double percentage);

/// A whole discount in parentheses: "(5%)".
QString bracketedDiscount(double percentage);

/// A whole discount in spaced parentheses: "( 5 % )".
QString spacedDiscount(double percentage);

/// A whole discount named: "(Dto 5%)".
QString namedDiscount(double percentage);

} // namespace vendora
