#include "platform/sql/database.h"

#include <sqlite3.h>

namespace vendora {
namespace {

std::string_view bytesOf(sqlite3_stmt* statement, int column)
{
    // The length is that of the text only once the text has been asked for.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const auto size = static_cast<size_t>(sqlite3_column_bytes(statement, column));
    return text == nullptr ? std::string_view("") : std::string_view(text, size);
}

QString textOf(sqlite3_stmt* statement, int column)
{
    const std::string_view text = bytesOf(statement, column);
    return text.empty() ? QString() : QString::fromUtf8(text.data(), std::ssize(text));
}

SqlValue valueOf(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT:
        return textOf(statement, column);
    case SQLITE_BLOB: {
        const auto* blob = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return SqlValue(QByteArray(blob, sqlite3_column_bytes(statement, column)));
    }
    default:
        return {};
    }
}

} // namespace

int SqlRow::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

bool SqlRow::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

QString SqlRow::text(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_FLOAT
               ? valueOf(m_statement, column).toText()
               : textOf(m_statement, column);
}

double SqlRow::number(int column) const
{
    const int type = sqlite3_column_type(m_statement, column);
    return type == SQLITE_TEXT || type == SQLITE_BLOB ? valueOf(m_statement, column).toNumber()
                                                      : sqlite3_column_double(m_statement, column);
}

qint64 SqlRow::integer(int column) const
{
    return value(column).toInteger();
}

SqlValue SqlRow::value(int column) const
{
    return valueOf(m_statement, column);
}

std::string_view SqlRow::bytes(int column) const
{
    return bytesOf(m_statement, column);
}

bool SqlRow::isText(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_TEXT;
}

SqlValue SqlRow::operator[](std::string_view name) const
{
    for (int column = 0; column < columnCount(); ++column) {
        if (qstrnicmp(name.data(), std::ssize(name), sqlite3_column_name(m_statement, column)) ==
            0) {
            return value(column);
        }
    }
    return {};
}

} // namespace vendora
