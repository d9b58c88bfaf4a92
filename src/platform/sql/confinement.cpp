#include "platform/sql/confinement.h"

#include <sqlite3.h>

#include <algorithm>

namespace vendora {
namespace {

bool isNamed(const char* name, const char* other)
{
    return name != nullptr && other != nullptr && qstricmp(name, other) == 0;
}

bool isAmong(std::span<const char* const> names, const char* table)
{
    return std::ranges::any_of(names, [&](const char* name) { return isNamed(name, table); });
}

bool isAmong(std::span<const QByteArray> names, const char* table)
{
    return std::ranges::any_of(names, [&](const QByteArray& name) { return isNamed(name, table); });
}

/// Whether the object is in the database file itself; anything else would stand in front of it.
bool isInMain(const char* schema)
{
    return isNamed(schema, "main");
}

/// The tables in which SQLite keeps a schema: writing one of them makes an object there.
bool isSchemaTable(const char* table)
{
    return isNamed(table, "sqlite_master") || isNamed(table, "sqlite_schema") ||
           isNamed(table, "sqlite_temp_master") || isNamed(table, "sqlite_temp_schema");
}

/// The planner's statistics: sqlite_stat1, and sqlite_stat2 to sqlite_stat4 of other builds.
bool isPlannerStatistics(const char* table)
{
    return table != nullptr && qstrnicmp(table, "sqlite_stat", 11) == 0;
}

} // namespace

int SqlConfinementRules::judgeWrite(const char* table) const
{
    return isAmong(m_confinement.untouched, table) ? SQLITE_DENY : SQLITE_OK;
}

int SqlConfinementRules::authorize(void* rules, int action, const char* first, const char* second,
                                   const char* schema, const char* /*trigger*/)
{
    return static_cast<SqlConfinementRules*>(rules)->judge(action, first, second, schema);
}

int SqlConfinementRules::judge(int action, const char* first, const char* second,
                               const char* schema)
{
    switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
    case SQLITE_ANALYZE:
        return SQLITE_DENY;
    case SQLITE_TRANSACTION:
    case SQLITE_SAVEPOINT:
        return SQLITE_IGNORE;
    case SQLITE_PRAGMA:
        return isNamed(first, "user_version") ? SQLITE_OK : SQLITE_IGNORE;
    case SQLITE_FUNCTION:
        // The first two can make SQLite run foreign machine code; the last is how SQLite renames
        // the table of the ALTER TABLE under way.
        return isNamed(second, "load_extension") || isNamed(second, "fts3_tokenizer") ||
                       (isNamed(second, "sqlite_rename_table") &&
                        (isAmong(m_confinement.owned, m_altered.constData()) ||
                         isAmong(m_confinement.untouched, m_altered.constData())))
                   ? SQLITE_DENY
                   : SQLITE_OK;
    case SQLITE_INSERT:
        // Every object that a statement makes is a row of its schema's table.
        return (isSchemaTable(first) && !isInMain(schema)) || isPlannerStatistics(first)
                   ? SQLITE_DENY
                   : judgeWrite(first);
    case SQLITE_UPDATE:
        return isPlannerStatistics(first) ? SQLITE_DENY : judgeWrite(first);
    case SQLITE_DELETE:
        // Dropping a table deletes its statistics.
        return judgeWrite(first);
    case SQLITE_ALTER_TABLE:
        m_altered = second;
        return isAmong(m_confinement.untouched, second) ? SQLITE_DENY : SQLITE_OK;
    default:
        return judgeSchemaChange(action, first, second, schema);
    }
}

/// A trigger would run the outside SQL later, inside the app's own statements; a virtual table
/// runs a module's code and makes shadow tables under names of its own; an index on an untouched
/// table can make each of the app's writes to it fail.
int SqlConfinementRules::judgeSchemaChange(int action, const char* first, const char* second,
                                           const char* schema)
{
    switch (action) {
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_CREATE_TEMP_VIEW:
    case SQLITE_CREATE_TEMP_TRIGGER:
    case SQLITE_CREATE_TEMP_INDEX:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VTABLE:
        return SQLITE_DENY;
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_VIEW:
        return !isInMain(schema) || isAmong(m_confinement.untouched, first) ? SQLITE_DENY
                                                                            : SQLITE_OK;
    case SQLITE_CREATE_INDEX:
        return !isInMain(schema) || isAmong(m_confinement.untouched, second) ? SQLITE_DENY
                                                                             : SQLITE_OK;
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_TEMP_VIEW:
        return isAmong(m_confinement.untouched, first) ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TEMP_INDEX:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_TEMP_TRIGGER:
        return isAmong(m_confinement.untouched, second) ? SQLITE_DENY : SQLITE_OK;
    default:
        return SQLITE_OK;
    }
}

} // namespace vendora
