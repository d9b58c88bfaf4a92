/*
 * Turns doubles into decimal text and back with to_chars and from_chars, which ignore the locale.
 * plainNumber rounds to significant digits by writing and parsing again, and roundedNumber then
 * rounds that text digit by digit, so that binary noise does not decide a half.
 */
#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vendora {
namespace {

// With up to 309 digits before the point, the point and a sign, 20 decimals make 331 characters,
// which fit `Digits`.
constexpr int kMaxDecimals = 20;
constexpr int kSignificantDigits = 14;

/// Holds the fixed form of any double.
using Digits = std::array<char, 400>;

template <typename... Format>
QString written(double value, Format... format)
{
    Digits digits;
    const char* end = std::to_chars(digits.begin(), digits.end(), value, format...).ptr;
    return QString::fromLatin1(digits.data(), end - digits.data());
}

/// To digits with or without a point: "9.99" gives "10.00".
void addOneInTheLastPlace(QString& digits)
{
    for (qsizetype at = digits.size() - 1; at >= 0; --at) {
        if (digits[at] == u'.') {
            continue;
        }
        if (digits[at] != u'9') {
            digits[at] = QChar(digits[at].unicode() + 1);
            return;
        }
        digits[at] = u'0';
    }
    digits.prepend(u'1');
}

} // namespace

QString fixedNumber(double value, int decimals)
{
    return written(value, std::chars_format::fixed, std::clamp(decimals, 0, kMaxDecimals));
}

QString plainNumber(double value)
{
    // Infinity and NaN do not parse as finite and become 0.
    const double rounded =
        parseNumber(written(value, std::chars_format::general, kSignificantDigits)).value_or(0);
    // A negative zero loses its sign.
    return written(rounded == 0 ? 0.0 : rounded, std::chars_format::fixed);
}

QString roundedNumber(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    QString digits = plainNumber(value);
    const bool negative = digits.startsWith(u'-');
    if (negative) {
        digits.remove(0, 1);
    }
    if (!digits.contains(u'.')) {
        digits.append(u'.');
    }
    // For 29.025 and 2 decimals `kept` is 5: the digit there, 5, rounds "29.02" up to "29.03". The
    // padding makes sure that this digit exists, as "3." becomes "3.000".
    const qsizetype kept = digits.indexOf(u'.') + 1 + decimals;
    digits = digits.leftJustified(kept + 1, u'0');
    const bool upwards = digits[kept] >= u'5';
    digits.truncate(decimals == 0 ? kept - 1 : kept);
    if (upwards) {
        addOneInTheLastPlace(digits);
    }
    // A negative amount that rounds to nothing loses its sign.
    const bool zero = std::ranges::all_of(digits, [](QChar c) { return c == u'0' || c == u'.'; });
    return negative && !zero ? u'-' + digits : digits;
}

std::optional<double> parseNumber(QStringView text)
{
    text = text.trimmed();
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails.
    if (text.startsWith(u'+') && !text.startsWith(u"+-")) {
        text = text.sliced(1);
    }
    const QByteArray digits = text.toLatin1();
    double value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // Text left over after the number, as in "12a", fails the whole.
    if (error != std::errc() || end != digits.end() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace vendora
