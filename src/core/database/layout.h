#pragma once

#include <QString>

namespace vendora {

struct MyApp;

/// Opens `dbConn` on `pathDB` and creates the base tables that are missing.
void creaDatabase(MyApp& myapp);

/// Brings the database file at `path` up to the current layout, on a connection of its own. A
/// migration that has nothing left to do fails and is ignored.
void AlterTable(const QString& path);

} // namespace vendora
