#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace vendora {
namespace {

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

} // namespace

QString fixedNumber(double value, int decimals)
{
    return written(value, std::chars_format::fixed, std::clamp(decimals, 0, kMaxDecimals));
}

QString plainNumber(double value)
{
    const double rounded =
        parseNumber(written(value, std::chars_format::general, kSignificantDigits)).value_or(0);
    // A negative zero loses its sign.
    return written(rounded == 0 ? 0.0 : rounded, std::chars_format::fixed);
}

std::optional<double> parseNumber(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith(u'+') && !text.startsWith(u"+-")) {
        text = text.sliced(1);
    }
    const QByteArray digits = text.toLatin1();
    double value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    if (error != std::errc() || end != digits.end() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace vendora
