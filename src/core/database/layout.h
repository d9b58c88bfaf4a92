#pragma once

#include <QStringList>

namespace vendora {

class Database;

/// Creates the base tables that are missing on `database`; false when the disk could not keep them.
bool creaDatabase(Database& database);

/// Brings the database file at `path` up to the current layout, on a connection of its own. A
/// migration that has nothing left to do fails and is ignored; false when the disk could not keep
/// what the others did.
bool AlterTable(const QString& path);

/// Gives each table of the app's layout that is missing, stands under another kind of object, or
/// whose columns are not its own (another name, type or constraint, or another order; columns
/// added after them may stay) its layout back, with the rows of the columns that it kept.
/// Recreates the indexes of the layout that are missing, and drops the others on its tables that
/// can fail a write: unique ones, partial ones and those on expressions. Gives the names of the
/// tables rebuilt. Runs in the caller's transaction, if any.
QStringList restoreLayout(Database& database);

} // namespace vendora
