#include "core/database/layout.h"

#include "core/myapp.h"
#include "platform/files/files.h"
#include "platform/sql/database.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace vendora {
namespace {

/// Runs each statement of a SQL resource by itself, so that a failure stops no other; the one
/// transaction around them spares a disk flush for each.
bool runScript(Database& database, const QString& resource)
{
    Transaction transaction(database);
    std::string statement;
    for (const QString& line : readLines(resource)) {
        if (line.trimmed().startsWith(u"--")) {
            continue;
        }
        statement += line.toStdString() + '\n';
        if (line.endsWith(u';')) {
            database.executeOnce(statement);
            statement.clear();
        }
    }
    return transaction.commit();
}

/// The layout that the app creates, in a database of its own in memory. Making it runs every
/// migration, which takes a tenth of a second, so it is made once.
struct Layout {
    static Layout& ofTheApp()
    {
        static Layout layout;
        return layout;
    }

    Layout()
    {
        reference.open(u":memory:"_s);
        runScript(reference, u":/sql/schema/schema.sql"_s);
        runScript(reference, u":/sql/migrations.sql"_s);
    }

    Database reference;
};

using Column = std::tuple<QString, QString, qint64, QString, qint64>;

std::vector<Column> columnsOf(Database& database, const QString& table)
{
    return database.select(
        "SELECT lower(name), lower(trim(type)), \"notnull\", ifnull(dflt_value, ''), pk "
        "FROM pragma_table_info(?, 'main')",
        {table}, [](const SqlRow& row) {
            return Column(row.text(0), row.text(1), row.integer(2), row.text(3), row.integer(4));
        });
}

std::string quoted(const QString& name)
{
    return '"' + QString(name).replace(u'"', u"\"\""_s).toStdString() + '"';
}

/// The kind of object that stands under the name in `main`: "" for none.
QString kindOf(Database& database, const QString& name)
{
    return database
        .value("SELECT type FROM main.sqlite_master WHERE name = ? COLLATE NOCASE", {name})
        .toText();
}

bool keepsItsColumns(Database& database, Layout& layout, const QString& table)
{
    if (kindOf(database, table) != u"table") {
        return false;
    }
    const std::vector<Column> own = columnsOf(layout.reference, table);
    const std::vector<Column> found = columnsOf(database, table);
    return found.size() >= own.size() && std::equal(own.begin(), own.end(), found.begin());
}

/// Moves the table's rows aside, and gives the names of its columns.
QStringList setAside(Database& database, const QString& table, const QString& kind)
{
    const std::string name = quoted(table);
    if (kind != u"table") {
        if (!kind.isEmpty()) {
            database.executeOnce("DROP " + kind.toUpper().toStdString() + " main." + name);
        }
        return {};
    }
    const auto found = database.select("SELECT lower(name) FROM pragma_table_info(?, 'main')",
                                       {table}, [](const SqlRow& row) { return row.text(0); });
    const QStringList columns(found.begin(), found.end());
    database.executeOnce("CREATE TEMP TABLE \"set aside\" AS SELECT * FROM main." + name);
    database.executeOnce("DROP TABLE main." + name);
    return columns;
}

void rebuild(Database& database, Layout& layout, const QString& table)
{
    const QStringList aside = setAside(database, table, kindOf(database, table));
    database.executeOnce(
        layout.reference
            .value("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {table})
            .toText()
            .toStdString());
    std::string kept;
    for (const auto& column : columnsOf(layout.reference, table)) {
        const QString& name = std::get<0>(column);
        if (aside.contains(name)) {
            kept += (kept.empty() ? "" : ", ") + quoted(name);
        }
    }
    if (!kept.empty()) {
        database.executeOnce("INSERT INTO main." + quoted(table) + " (" + kept + ") SELECT " +
                             kept + " FROM temp.\"set aside\"");
    }
    database.executeOnce("DROP TABLE IF EXISTS temp.\"set aside\"");
}

void restoreIndexes(Database& database, Layout& layout)
{
    layout.reference.forEach(
        "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL", {},
        [&](const SqlRow& index) {
            if (kindOf(database, index.text(0)).isEmpty()) {
                database.executeOnce(index.bytes(1));
            }
        });
}

/// Indexes on the app's tables that are not its own and can make one of its writes fail.
void dropFailingIndexes(Database& database, Layout& layout)
{
    const auto found = database.select(
        "SELECT i.name, t.name, ifnull(x.sql, '') FROM main.sqlite_master t "
        "JOIN pragma_index_list(t.name, 'main') i JOIN main.sqlite_master x ON x.name = i.name "
        "WHERE t.type = 'table' AND i.origin = 'c' AND (i.\"unique\" OR i.partial OR EXISTS "
        "  (SELECT 1 FROM pragma_index_xinfo(i.name, 'main') WHERE cid = -2))",
        {}, [](const SqlRow& row) { return std::tuple(row.text(0), row.text(1), row.text(2)); });
    for (const auto& [index, table, sql] : found) {
        const bool ownTable =
            layout.reference
                .value("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? "
                       "COLLATE NOCASE",
                       {table})
                .toBool();
        const bool ownIndex =
            layout.reference
                .value("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? "
                       "COLLATE NOCASE AND sql = ?",
                       {index, sql})
                .toBool();
        if (ownTable && !ownIndex) {
            database.executeOnce("DROP INDEX main." + quoted(index));
        }
    }
}

} // namespace

bool creaDatabase(Database& database)
{
    return runScript(database, u":/sql/schema/schema.sql"_s);
}

bool AlterTable(const QString& path)
{
    Database database;
    return database.open(path) && runScript(database, u":/sql/migrations.sql"_s);
}

} // namespace vendora

namespace vendora {

QStringList restoreLayout(Database& database)
{
    Layout& layout = Layout::ofTheApp();
    const auto tables = layout.reference.select(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'", {},
        [](const SqlRow& row) { return row.text(0); });
    Transaction transaction(database);
    QStringList rebuilt;
    for (const QString& table : tables) {
        if (!keepsItsColumns(database, layout, table)) {
            rebuild(database, layout, table);
            rebuilt.append(table);
        }
    }
    dropFailingIndexes(database, layout);
    restoreIndexes(database, layout);
    return transaction.commit() ? rebuilt : QStringList();
}

} // namespace vendora
