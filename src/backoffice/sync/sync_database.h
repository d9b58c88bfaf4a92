#pragma once

#include "backoffice/sync/sql_lines.h"

#include <QString>

namespace vendora {

struct MyApp;

inline constexpr QLatin1StringView kSyncDatabaseFile("tramalux.sqlite");

/// Replaces the local tables by those of the sync database in the sync inbox, which it reads as it
/// stands, and deletes that file. The app's tables have their layout before the copy. A table that
/// is empty, absent or cannot be copied keeps its local rows, and the net prices are left for
/// `refreshPrices`. Nothing has changed when it fails (the file cannot be read, the changes cannot
/// be kept, or the app is ending), nor when it is refused: the sync database's own statements
/// passed a bound of the SQL-lines file's run.
ImportOutcome ImportarSincro2(MyApp& myapp);

} // namespace vendora
