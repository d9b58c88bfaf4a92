#pragma once

#include <QByteArray>

// What the imports of the sync database and of the SQL-lines file have in common.
namespace vendora {

class Database;

/// Runs a line that came from the back office, confined to the database. One that fails is printed.
void runDownloaded(Database& database, const QByteArray& line);

/// Gives the app's tables back their layout after downloaded lines have run, before anything reads
/// them; what was dropped comes back empty, for the next sync to fill.
void restoreAppTables(Database& database);

/// Adds a thousandth to the tariffs' minimum quantities, except to those that have it already.
void raiseMinimumQuantities(Database& database);

} // namespace vendora
