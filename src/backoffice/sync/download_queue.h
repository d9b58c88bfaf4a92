#pragma once

#include "backoffice/sync/sql_lines.h"

#include <chrono>
#include <functional>

namespace vendora {

struct MyApp;

/// What an extracted sync archive has brought.
enum class SyncPayload { Database, SqlLinesOnly };

/// What the hourly run and the login chain do differently.
struct QueueRules {
    /// "categorias.zip" is not looked for in the customer's folder.
    bool categoriesFromRoot = false;
    /// The pause before importing an archive that holds no sync database.
    std::chrono::milliseconds sqlLinesDelay{0};
    /// Imports the payload; a failure leaves the archive due, a refusal does not.
    std::function<ImportOutcome(SyncPayload)> import;
    /// Runs, when set, after each archive of pictures has been installed.
    std::function<void()> picturesInstalled;
    /// Runs when nothing is left to do.
    std::function<void()> finished = [] {};
};

/// Fetches and installs, one at a time, the archives whose flag is raised, keeping the device awake
/// meanwhile. An archive's stamp advances only once it has been installed. When the user changes,
/// whatever has not been imported yet is dropped and the queue ends. No other queue may be running.
void BaixaFitxers(MyApp& myapp, QueueRules rules);

} // namespace vendora
