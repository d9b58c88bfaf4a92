#pragma once

#include <QString>

#include <optional>

namespace vendora {

// Numbers are written and read with a point, whatever the locale.

/// As C's "%.<decimals>f" rounds the binary value: 1.005 gives "1.00", 0.125 gives "0.12".
QString fixedNumber(double value, int decimals);

/// The shortest plain form with at most 14 significant digits, never with an exponent: 12.5, 3.
QString plainNumber(double value);

/// Rounded on its decimal value, the plain form above, with a half away from zero: 29.025, held
/// as 29.0249999…, gives "29.03" and -0.125 gives "-0.13", where "%.2f" gives 29.02 and -0.12.
/// The binary value lies a little above or below what the arithmetic meant, and the plain form is
/// also what an upload carries of an unrounded amount, so this is how the back office reads it.
QString roundedNumber(double value, int decimals);

/// The finite number that `text` holds, blanks around it aside; nothing when it holds none.
std::optional<double> parseNumber(QStringView text);

} // namespace vendora
