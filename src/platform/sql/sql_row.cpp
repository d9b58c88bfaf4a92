#include "platform/sql/database.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

namespace vendora {
namespace {

QString textOf(const SQLite::Column& column)
{
    // The length is that of the text only once the text has been asked for.
    const char* text = column.getText();
    const int size = column.getBytes();
    return size == 0 ? QString() : QString::fromUtf8(text, size);
}

SqlValue valueOf(const SQLite::Column& column)
{
    switch (column.getType()) {
    case SQLITE_INTEGER:
        return column.getInt64();
    case SQLITE_FLOAT:
        return column.getDouble();
    case SQLITE_TEXT:
        return textOf(column);
    case SQLITE_BLOB: {
        const auto* blob = static_cast<const char*>(column.getBlob());
        return SqlValue(QByteArray(blob, column.getBytes()));
    }
    default:
        return {};
    }
}

} // namespace

int SqlRow::columnCount() const
{
    return m_statement.getColumnCount();
}

bool SqlRow::isNull(int column) const
{
    return m_statement.isColumnNull(column);
}

QString SqlRow::text(int column) const
{
    const SQLite::Column cell = m_statement.getColumn(column);
    return cell.getType() == SQLITE_FLOAT ? valueOf(cell).toText() : textOf(cell);
}

double SqlRow::number(int column) const
{
    const SQLite::Column cell = m_statement.getColumn(column);
    const int type = cell.getType();
    return type == SQLITE_TEXT || type == SQLITE_BLOB ? valueOf(cell).toNumber() : cell.getDouble();
}

qint64 SqlRow::integer(int column) const
{
    return value(column).toInteger();
}

SqlValue SqlRow::value(int column) const
{
    return valueOf(m_statement.getColumn(column));
}

std::string_view SqlRow::bytes(int column) const
{
    const SQLite::Column cell = m_statement.getColumn(column);
    const char* text = cell.getText();
    return {text, static_cast<size_t>(cell.getBytes())};
}

bool SqlRow::isText(int column) const
{
    return m_statement.getColumn(column).getType() == SQLITE_TEXT;
}

SqlValue SqlRow::operator[](std::string_view name) const
{
    for (int column = 0; column < columnCount(); ++column) {
        if (qstrnicmp(name.data(), std::ssize(name), m_statement.getColumnName(column)) == 0) {
            return value(column);
        }
    }
    return {};
}

} // namespace vendora
