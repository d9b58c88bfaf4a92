#pragma once

#include <QByteArray>
#include <QString>

#include <concepts>
#include <optional>
#include <variant>
#include <vector>

namespace vendora {

/// One value as SQLite holds it: null, integer, real, text or blob.
/// A null `QString` is the empty text; only an empty optional is null. A string that stands for
/// raw bytes (`platform/sql/sql_text.h`) is bound as those bytes.
class SqlValue {
public:
    using Storage = std::variant<std::monostate, qint64, double, QString, QByteArray>;

    // Implicit on purpose: parameters are written as `{code, 12, price}`.
    SqlValue() = default;
    SqlValue(std::nullopt_t) {}
    SqlValue(std::integral auto number) : m_value(static_cast<qint64>(number)) {}
    SqlValue(double number) : m_value(number) {}
    SqlValue(QString text) : m_value(std::move(text)) {}
    SqlValue(const char* text) : m_value(QString::fromUtf8(text)) {}
    explicit SqlValue(QByteArray blob) : m_value(std::move(blob)) {}
    template <typename T>
    SqlValue(const std::optional<T>& value) : SqlValue(value ? SqlValue(*value) : SqlValue())
    {
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }

    /// "" for null; a number in its plain form, so that a stored date reads as YYYYMMDD; a text or
    /// a blob as the string that stands for its bytes (`platform/sql/sql_text.h`).
    QString toText() const;
    /// 0 for null and for a text that is no number.
    double toNumber() const;
    qint64 toInteger() const;
    /// False for null, "", "0" and the number 0.
    bool toBool() const;

    /// Nothing for null.
    std::optional<QString> optionalText() const;
    /// Nothing for null and for a text that is no number.
    std::optional<double> optionalNumber() const;

    const Storage& storage() const { return m_value; }
    bool operator==(const SqlValue&) const = default;

private:
    Storage m_value;
};

/// The values of a statement's `?` markers, in order.
using SqlParams = std::vector<SqlValue>;

} // namespace vendora
