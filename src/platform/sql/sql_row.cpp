#include "platform/sql/database.h"
#include "platform/sql/sql_text.h"

#include <sqlite3.h>

namespace vendora {
namespace {

// The cells of the current row: SQLite's column functions each lock and check the statement,
// which costs more than reading the value itself. The connection is only used by one thread.

std::string_view bytesOf(sqlite3_value* cell)
{
    // The length is that of the text only once the text has been asked for.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(cell));
    const auto size = static_cast<size_t>(sqlite3_value_bytes(cell));
    return text == nullptr ? std::string_view("") : std::string_view(text, size);
}

/// A blob as the string that stands for it (`platform/sql/sql_text.h`), so that it is bound again
/// as a blob and never matches a text of the same bytes.
QString textOf(sqlite3_value* cell)
{
    const bool blob = sqlite3_value_type(cell) == SQLITE_BLOB;
    const std::string_view bytes = bytesOf(cell);
    return blob ? blobFromSql(bytes) : textFromSql(bytes);
}

SqlValue valueOf(sqlite3_value* cell)
{
    switch (sqlite3_value_type(cell)) {
    case SQLITE_INTEGER:
        return sqlite3_value_int64(cell);
    case SQLITE_FLOAT:
        return sqlite3_value_double(cell);
    case SQLITE_TEXT:
        return textOf(cell);
    case SQLITE_BLOB: {
        const auto* blob = static_cast<const char*>(sqlite3_value_blob(cell));
        return SqlValue(QByteArray(blob, sqlite3_value_bytes(cell)));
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
    return sqlite3_value_type(sqlite3_column_value(m_statement, column)) == SQLITE_NULL;
}

QString SqlRow::text(int column) const
{
    sqlite3_value* cell = sqlite3_column_value(m_statement, column);
    return sqlite3_value_type(cell) == SQLITE_FLOAT ? valueOf(cell).toText() : textOf(cell);
}

double SqlRow::number(int column) const
{
    sqlite3_value* cell = sqlite3_column_value(m_statement, column);
    const int type = sqlite3_value_type(cell);
    return type == SQLITE_TEXT || type == SQLITE_BLOB ? valueOf(cell).toNumber()
                                                      : sqlite3_value_double(cell);
}

qint64 SqlRow::integer(int column) const
{
    return value(column).toInteger();
}

SqlValue SqlRow::value(int column) const
{
    return valueOf(sqlite3_column_value(m_statement, column));
}

std::string_view SqlRow::bytes(int column) const
{
    return bytesOf(sqlite3_column_value(m_statement, column));
}

bool SqlRow::isText(int column) const
{
    return sqlite3_value_type(sqlite3_column_value(m_statement, column)) == SQLITE_TEXT;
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
