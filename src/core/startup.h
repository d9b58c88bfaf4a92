#pragma once

namespace vendora {

struct MyApp;

/// Readies the device for a run: its folders, the local database (moved, installed or created,
/// then migrated and opened as `dbConn`), the hook `copyInitialFiles` and the device stamp file,
/// and removes what an interrupted download left behind, and the records of card payments that were
/// never confirmed.
void prepareStorage(MyApp& myapp);

/// Whether the build carries a starter database, and with it a guest's catalogue.
bool hasStarterDatabase();

} // namespace vendora
