/*
 * Converts a value by asking which alternative the variant holds. Numbers go through
 * optionalNumber, which parses texts and blobs, and toNumber turns its empty result into 0;
 * toInteger and toBool take a stored integer directly and otherwise build on toNumber and toText.
 */
#include "platform/sql/sql_value.h"

#include "platform/numbers.h"
#include "platform/sql/sql_text.h"

#include <algorithm>

namespace vendora {

QString SqlValue::toText() const
{
    if (const auto* text = std::get_if<QString>(&m_value)) {
        return *text;
    }
    if (const auto* integer = std::get_if<qint64>(&m_value)) {
        return QString::number(*integer);
    }
    if (const auto* real = std::get_if<double>(&m_value)) {
        return plainNumber(*real);
    }
    if (const auto* blob = std::get_if<QByteArray>(&m_value)) {
        return blobFromSql(std::string_view(blob->constData(), static_cast<size_t>(blob->size())));
    }
    return {};
}

double SqlValue::toNumber() const
{
    return optionalNumber().value_or(0);
}

qint64 SqlValue::toInteger() const
{
    // A detour through double would lose digits of integers beyond 2^53.
    if (const auto* integer = std::get_if<qint64>(&m_value)) {
        return *integer;
    }
    // Casting a double outside the range of qint64, about 9.22e18, is undefined, so it is clamped
    // first.
    constexpr double kLargest = 9e18;
    return static_cast<qint64>(std::clamp(toNumber(), -kLargest, kLargest));
}

bool SqlValue::toBool() const
{
    if (const auto* integer = std::get_if<qint64>(&m_value)) {
        return *integer != 0;
    }
    // Compared as text, not as a number: a stored "00" is true.
    const QString text = toText();
    return !text.isEmpty() && text != u"0";
}

std::optional<QString> SqlValue::optionalText() const
{
    return isNull() ? std::nullopt : std::optional(toText());
}

std::optional<double> SqlValue::optionalNumber() const
{
    if (const auto* real = std::get_if<double>(&m_value)) {
        return *real;
    }
    if (const auto* integer = std::get_if<qint64>(&m_value)) {
        return static_cast<double>(*integer);
    }
    // Not by way of toText, which would put the blob mark before the digits.
    if (const auto* blob = std::get_if<QByteArray>(&m_value)) {
        return parseNumber(QString::fromLatin1(*blob));
    }
    return isNull() ? std::nullopt : parseNumber(toText());
}

} // namespace vendora
