#include "core/database/layout.h"

#include "core/myapp.h"
#include "platform/files/files.h"

namespace vendora {
namespace {

/// Runs each statement of a SQL resource by itself, so that a failure stops no other; the one
/// transaction around them spares a disk flush for each.
void runScript(Database& database, const QString& resource)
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
    transaction.commit();
}

} // namespace

void creaDatabase(MyApp& myapp)
{
    myapp.dbConn.open(myapp.pathDB);
    runScript(myapp.dbConn, u":/sql/schema/schema.sql"_s);
}

void AlterTable(const QString& path)
{
    Database database;
    if (database.open(path)) {
        runScript(database, u":/sql/migrations.sql"_s);
    }
}

} // namespace vendora
