/*
 * Clears a downloaded SQLite file of its views and triggers before it is imported, and checks it
 * whole when an import has failed. Both functions open the file on a connection of their own,
 * apart from the app's database, and return the fault as text, or nothing when they found none.
 */
#include "backoffice/sync/sync_file.h"

#include "backoffice/sync/import_steps.h"
#include "platform/literals.h"
#include "platform/sql/database.h"

#include <QFile>

#include <algorithm>
#include <string>
#include <vector>

namespace vendora {
namespace {

/// SQLite itself would take an empty file for a database without tables.
bool hasDatabaseHeader(const QString& path)
{
    QFile file(path);
    // The 16 bytes are 15 characters and the literal's closing zero; a shorter file gives fewer
    // bytes and does not match.
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

/// The pages, their records and the columns' types, but not the constraints that the file's own
/// layout declares, which are downloaded expressions.
std::optional<QString> checkFails(Database& file)
{
    // Must come before the check, which would otherwise evaluate those expressions.
    file.executeOnce("PRAGMA ignore_check_constraints = ON");
    const auto found =
        file.select("PRAGMA quick_check(1)", {}, [](const SqlRow& row) { return row.text(0); });
    if (found.size() == 1 && found.front() == u"ok") {
        return std::nullopt;
    }
    // No row at all means that the query itself failed, so the reason is in the connection's
    // error.
    return found.empty() ? file.lastError() : found.front();
}

} // namespace

std::optional<QString> dropViewsAndTriggers(const QString& path)
{
    if (!hasDatabaseHeader(path)) {
        return u"it is not a database"_s;
    }
    Database file;
    if (!file.open(path)) {
        return file.lastError();
    }
    // Gathered first and run after the query has ended, as each drop changes the table being read.
    // A view named a"b becomes DROP VIEW "a""b".
    std::vector<std::string> statements;
    const bool read = file.forEach(
        "SELECT 'DROP ' || upper(type) || ' \"' || replace(name, '\"', '\"\"') || '\"' "
        "FROM sqlite_master WHERE type IN ('view', 'trigger')",
        {}, [&](const SqlRow& row) { statements.emplace_back(row.bytes(0)); });
    if (!read || !std::ranges::all_of(statements, [&](const std::string& statement) {
            return file.executeOnce(statement);
        })) {
        return file.lastError();
    }
    return std::nullopt;
}

std::optional<QString> syncFileFault(const QString& path, const SqlRunLimits& limits)
{
    if (!hasDatabaseHeader(path)) {
        return u"it is not a database"_s;
    }
    Database file;
    if (!file.open(path)) {
        return file.lastError();
    }
    SqlRunBounds bounds(file, limits);
    std::optional<QString> fault = checkFails(file);
    if (const SqlRunEnd end = bounds.finish(); end != SqlRunEnd::Within) {
        // A check cut short proves nothing about the file, so the bound's text replaces whatever
        // it returned, as in "reading it took too long".
        fault = u"reading it "_s + QLatin1StringView(endOfRun(end));
    }
    return fault;
}

} // namespace vendora
