#pragma once

#include "platform/sql/database.h"
#include "platform/sql/run_bounds.h"

#include <QByteArray>

// What the imports of the sync database and of the SQL-lines file have in common.
namespace vendora {

class Database;
struct MyApp;

/// The bounds of the settings on running SQL that came from the back office, and the app's stop.
SqlRunLimits downloadedSqlLimits(const MyApp& myapp);

/// Why such a run ended early, for the console: "took too long" and the like.
const char* endOfRun(SqlRunEnd end);

/// Whether a run that ended so is refused for good, rather than left due to come again.
bool refusesPayload(SqlRunEnd end);

/// Makes a long step of the import answer the app's stop: what it leaves unfinished is undone.
class ImportStop : public SqlStopGuard {
public:
    explicit ImportStop(Database& database);
};

/// Runs a line that came from the back office, confined to the database. One that fails is printed.
void runDownloaded(Database& database, const QByteArray& line);

/// Gives the app's tables back their layout after downloaded lines have run, before anything reads
/// them; what was dropped comes back empty, for the next sync to fill. False, and printed, when
/// the layout could not be made whole: the import must then be undone.
bool restoreAppTables(Database& database);

/// Adds a thousandth to the tariffs' minimum quantities, except to those that have it already.
void raiseMinimumQuantities(Database& database);

} // namespace vendora
