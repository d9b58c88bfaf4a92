#include "core/database/layout.h"
#include "core/database/layout_reference.h"
#include "core/database/sql_form.h"
#include "platform/literals.h"
#include "platform/sql/database.h"

#include <tuple>

namespace vendora {
namespace {

std::string quoted(const QString& name)
{
    return '"' + QString(name).replace(u'"', u"\"\""_s).toStdString() + '"';
}

/// What the layout's own SQL of the table or index is.
QString ownSql(const QString& type, const QString& name)
{
    return referenceLayout()
        .value("SELECT sql FROM sqlite_master WHERE type = ? AND name = ?", {type, name})
        .toText();
}

/// The kind and the SQL of the object that stands under the name in `main`: "" for none.
std::pair<QString, QString> objectOf(Database& database, const QString& name)
{
    QString kind;
    QString sql;
    database.forEach("SELECT type, ifnull(sql, '') FROM main.sqlite_master "
                     "WHERE name = ? COLLATE NOCASE",
                     {name}, [&](const SqlRow& row) {
                         kind = row.text(0);
                         sql = row.text(1);
                     });
    return {kind, sql};
}

/// Gives the layout back one step at a time, stopping at the first that fails.
class Restorer {
public:
    explicit Restorer(Database& database) : m_database(database) {}

    /// Whether the SQL ran; the first failure is kept.
    bool run(const std::string& sql)
    {
        if (!m_failure.isEmpty()) {
            return false;
        }
        if (!m_database.executeOnce(sql)) {
            m_failure = m_database.lastError();
            return false;
        }
        return true;
    }

    const QString& failure() const { return m_failure; }

    /// Moves the table's rows aside, drops whatever stands under its name and gives the names of
    /// the columns set aside.
    QStringList setAside(const QString& table)
    {
        const auto [kind, sql] = objectOf(m_database, table);
        const std::string name = "main." + quoted(table);
        if (kind != u"table") {
            if (!kind.isEmpty()) {
                run("DROP " + kind.toUpper().toStdString() + ' ' + name);
            }
            return {};
        }
        const auto found =
            m_database.select("SELECT lower(name) FROM pragma_table_info(?, 'main')", {table},
                              [](const SqlRow& row) { return row.text(0); });
        run("DROP TABLE IF EXISTS temp.\"set aside\"");
        run("CREATE TEMP TABLE \"set aside\" AS SELECT * FROM " + name);
        run("DROP TABLE " + name);
        return {found.begin(), found.end()};
    }

    void rebuild(const QString& table)
    {
        const QStringList aside = setAside(table);
        run(ownSql(u"table"_s, table).toStdString());
        std::string kept;
        referenceLayout().forEach("SELECT lower(name) FROM pragma_table_info(?)", {table},
                                  [&](const SqlRow& row) {
                                      if (aside.contains(row.text(0))) {
                                          kept += (kept.empty() ? "" : ", ") + quoted(row.text(0));
                                      }
                                  });
        if (!kept.empty()) {
            run("INSERT INTO main." + quoted(table) + " (" + kept + ") SELECT " + kept +
                " FROM temp.\"set aside\"");
        }
        run("DROP TABLE IF EXISTS temp.\"set aside\"");
    }

    /// Makes anew each index of the layout that is missing or made otherwise, whatever stands
    /// under its name.
    void restoreIndexes()
    {
        const auto indexes = referenceLayout().select(
            "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL", {},
            [](const SqlRow& row) { return std::pair(row.text(0), row.text(1)); });
        for (const auto& [index, sql] : indexes) {
            const auto [kind, found] = objectOf(m_database, index);
            if (kind == u"index" && sqlForm(found) == sqlForm(sql)) {
                continue;
            }
            if (!kind.isEmpty()) {
                run("DROP " + kind.toUpper().toStdString() + " main." + quoted(index));
            }
            run(sql.toStdString());
        }
    }

    /// Drops the indexes on the app's tables that are not its own and can make one of its
    /// writes fail.
    void dropFailingIndexes()
    {
        const auto found = m_database.select(
            "SELECT i.name, t.name, ifnull(x.sql, '') FROM main.sqlite_master t "
            "JOIN pragma_index_list(t.name, 'main') i JOIN main.sqlite_master x ON x.name = i.name "
            "WHERE t.type = 'table' AND i.origin = 'c' AND (i.\"unique\" OR i.partial OR EXISTS "
            "  (SELECT 1 FROM pragma_index_xinfo(i.name, 'main') WHERE cid = -2))",
            {},
            [](const SqlRow& row) { return std::tuple(row.text(0), row.text(1), row.text(2)); });
        for (const auto& [index, table, sql] : found) {
            const bool ownTable =
                referenceLayout()
                    .value("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? "
                           "COLLATE NOCASE",
                           {table})
                    .toBool();
            if (ownTable && sqlForm(ownSql(u"index"_s, index)) != sqlForm(sql)) {
                run("DROP INDEX main." + quoted(index));
            }
        }
    }

    /// The app makes no planner statistics; those that it finds are dropped, and forgotten by the
    /// connection, which read them when they were made.
    void dropPlannerStatistics()
    {
        const auto tables = m_database.select(
            "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name LIKE 'sqlite_stat%'",
            {}, [](const SqlRow& row) { return row.text(0); });
        if (tables.empty()) {
            return;
        }
        for (const QString& table : tables) {
            run("DELETE FROM main." + quoted(table));
        }
        run("ANALYZE main.sqlite_master");
        for (const QString& table : tables) {
            run("DROP TABLE IF EXISTS main." + quoted(table));
        }
        run("DROP TABLE IF EXISTS main.sqlite_stat1");
    }

private:
    Database& m_database;
    QString m_failure;
};

/// Whether the table stands as the layout makes it, but for plain columns added after its own.
bool keepsItsLayout(Database& database, const QString& table)
{
    const auto [kind, sql] = objectOf(database, table);
    return kind == u"table" &&
           isLayoutWithAddedColumns(sqlForm(sql), sqlForm(ownSql(u"table"_s, table)));
}

} // namespace

RestoredLayout restoreLayout(Database& database)
{
    Transaction transaction(database);
    Restorer restorer(database);
    RestoredLayout restored;
    restorer.dropPlannerStatistics();
    for (const QByteArray& table : layoutTables()) {
        const QString name = QString::fromUtf8(table);
        if (restorer.failure().isEmpty() && !keepsItsLayout(database, name)) {
            restorer.rebuild(name);
            restored.rebuilt.append(name);
        }
    }
    restorer.dropFailingIndexes();
    restorer.restoreIndexes();
    restored.failure = restorer.failure();
    if (restored.isWhole() && !transaction.commit()) {
        restored.failure = database.lastError();
    }
    return restored;
}

} // namespace vendora
