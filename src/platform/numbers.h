#pragma once

#include <QString>

#include <optional>

namespace vendora {

// Numbers are written and read with a point, whatever the locale.

/// As C's "%.<decimals>f" rounds the binary value: 1.005 gives "1.00", 0.125 gives "0.12".
QString fixedNumber(double value, int decimals);

/// The shortest plain form with at most 14 significant digits, never with an exponent: 12.5, 3.
QString plainNumber(double value);

/// The finite number that `text` holds, blanks around it aside; nothing when it holds none.
std::optional<double> parseNumber(QStringView text);

} // namespace vendora
