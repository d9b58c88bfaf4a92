#include "backoffice/sync/table_copy.h"

#include "platform/console.h"
#include "platform/literals.h"
#include "platform/sql/database.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace vendora {
namespace {

bool hasRows(Database& database, const std::string& table)
{
    return database.value("SELECT 1 FROM " + table + " LIMIT 1").toBool();
}

std::string quoted(const QString& name)
{
    return '"' + QString(name).replace(u'"', u"\"\""_s).toStdString() + '"';
}

/// Whether copying every column gives the rows that copying `columns` would: the sync database's
/// table has the local columns in their order, and those that are not copied have no default here
/// and are empty there.
bool copiesWhole(Database& database, const std::string& table, const std::string& columns)
{
    constexpr auto kColumns = "SELECT name, dflt_value IS NOT NULL FROM pragma_table_info(?1, ?2)";
    const auto read = [](const SqlRow& row) { return std::pair(row.text(0), row.integer(1) != 0); };
    const auto local = database.select(kColumns, {table.c_str(), "main"}, read);
    const auto arrived = database.select(kColumns, {table.c_str(), "bdaux"}, read);
    const auto sameName = [](const auto& one, const auto& other) {
        return one.first.compare(other.first, Qt::CaseInsensitive) == 0;
    };
    if (local.empty() || !std::ranges::equal(local, arrived, sameName)) {
        return false;
    }
    QSet<QString> copied;
    for (const QString& column : QString::fromStdString(columns).split(u',')) {
        copied.insert(column.trimmed().toLower());
    }
    std::string filled;
    for (const auto& [name, hasDefault] : local) {
        if (copied.contains(name.toLower())) {
            continue;
        }
        if (hasDefault) {
            return false;
        }
        filled += (filled.empty() ? "" : " OR ") + quoted(name) + " IS NOT NULL";
    }
    return filled.empty() ||
           database.value("SELECT 1 FROM bdaux." + table + " WHERE " + filled + " LIMIT 1")
               .isNull();
}

/// What an index is, whatever its name: whether it is unique, and what follows its ON.
constexpr auto kIndexShape =
    "(%1 LIKE 'CREATE UNIQUE%%') || replace(replace(replace(lower(substr(%1, instr(lower(%1), "
    "' on '))), ' ', ''), char(10), ''), char(9), '')";

/// Whether the sync database's table has each of the local table's indexes, so that SQLite
/// copies them along with its whole rows, entry by entry in their order, rather than inserting
/// each row's keys where they fall.
bool bringsItsIndexes(Database& database, const std::string& table)
{
    static const std::string kQuery =
        QString::fromLatin1(
            "SELECT 1 FROM main.sqlite_master m WHERE m.type = 'index' AND m.sql IS NOT NULL "
            "AND m.tbl_name = ?1 COLLATE NOCASE AND NOT EXISTS (SELECT 1 FROM bdaux.sqlite_master "
            "b WHERE b.type = 'index' AND b.sql IS NOT NULL AND b.tbl_name = ?1 COLLATE NOCASE "
            "AND %1 = %2) LIMIT 1")
            .arg(QString::fromLatin1(kIndexShape).arg(u"b.sql"_s),
                 QString::fromLatin1(kIndexShape).arg(u"m.sql"_s))
            .toStdString();
    return database.value(kQuery, {table.c_str()}).isNull();
}

/// SQLite copies the indexes along with whole rows only, and where the sync database has them too.
/// Otherwise it is faster to build them once after the copy than to keep them up to date row by
/// row: each is then made from its sorted keys.
bool insert(Database& database, const SyncTable& given)
{
    const std::string table = given.name;
    const std::string columns = given.columns;
    const bool byName = given.match == SyncTable::Match::ByName;
    const bool whole = byName ? copiesWhole(database, table, columns) : columns == "*";
    const std::string copy = "INSERT INTO main." + table +
                             (byName && !whole ? " (" + columns + ")" : "") + " SELECT " +
                             (whole ? "*" : columns) + " FROM bdaux." + table;
    if (whole && bringsItsIndexes(database, table)) {
        return database.execute(copy);
    }
    std::string dropIndexes;
    std::vector<std::string> createIndexes;
    database.forEach("SELECT quote(name), sql FROM main.sqlite_master "
                     "WHERE type = 'index' AND tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL",
                     {table.c_str()}, [&](const SqlRow& index) {
                         dropIndexes.append("DROP INDEX main.").append(index.bytes(0)).append(";");
                         createIndexes.emplace_back(index.bytes(1));
                     });
    return database.executeOnce(dropIndexes) && database.execute(copy) &&
           std::ranges::all_of(createIndexes,
                               [&](const std::string& sql) { return database.executeOnce(sql); });
}

} // namespace

bool bringsRows(Database& database, const std::string& table)
{
    const SqlValue exists =
        database.value("SELECT 1 FROM pragma_table_list WHERE schema = 'bdaux' AND type = 'table'"
                       " AND name = ? COLLATE NOCASE",
                       {table.c_str()});
    return exists.toBool() && hasRows(database, "bdaux." + table);
}

void copyTable(Database& database, const SyncTable& table)
{
    const std::string name = table.name;
    if (!bringsRows(database, name)) {
        return;
    }
    qCInfo(console).noquote() << "Copying the table" << table.name;
    Transaction replacement(database);
    if (database.execute("DELETE FROM main." + name) && insert(database, table)) {
        replacement.commit();
    }
}

} // namespace vendora
