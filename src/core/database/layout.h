#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace vendora {

class Database;

/// Creates the base tables that are missing on `database`; false when the disk could not keep them.
bool creaDatabase(Database& database);

/// Brings the database file at `path` up to the current layout, on a connection of its own. A
/// migration that has nothing left to do fails and is ignored; false when the disk could not keep
/// what the others did.
bool AlterTable(const QString& path);

/// The names of the tables of the app's layout.
const std::vector<QByteArray>& layoutTables();

/// What `restoreLayout` did.
struct RestoredLayout {
    QStringList rebuilt; ///< the tables rebuilt
    QString failure;     ///< why the layout could not be made whole; empty when it is

    bool isWhole() const { return failure.isEmpty(); }
};

/// Gives each table of the app's layout that is missing, stands under another kind of object, or
/// is not made as the layout makes it (another column, type, constraint or order; plain columns
/// added after its own may stay) its layout back, with the rows of the columns that it kept.
/// Makes each index of the layout that is missing or not made as the layout makes it anew, drops
/// the others on its tables that can fail a write (unique ones, partial ones and those on
/// expressions), and drops planner statistics, which the app never makes. Runs in the caller's
/// transaction, if any; a step that fails undoes it all, and the caller's transaction must then
/// not be committed.
RestoredLayout restoreLayout(Database& database);

} // namespace vendora
