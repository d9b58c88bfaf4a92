#pragma once

#include "backoffice/sync/sync_tables.h"

#include <string>

namespace vendora {

class Database;

/// Whether the sync database attached as `bdaux` has a table of that name with rows. Only a table
/// of its own counts: a view or a virtual table of the same name would make its rows as it is read.
bool bringsRows(Database& database, const std::string& table);

/// Replaces the local rows of the table by those of the sync database, when it brings any, in a
/// transaction of its own within the caller's: the table keeps its local rows when the copy fails.
/// The table's indexes come out as SQLite would build them from its rows.
void copyTable(Database& database, const SyncTable& table);

} // namespace vendora
