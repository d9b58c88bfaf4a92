#include "core/database/layout.h"

#include "core/database/layout_reference.h"
#include "core/myapp.h"
#include "platform/files/files.h"
#include "platform/sql/database.h"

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

Database& referenceLayout()
{
    return Layout::ofTheApp().reference;
}

const std::vector<QByteArray>& layoutTables()
{
    static const std::vector<QByteArray> tables = referenceLayout().select(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'", {},
        [](const SqlRow& row) { return row.text(0).toUtf8(); });
    return tables;
}

} // namespace vendora
