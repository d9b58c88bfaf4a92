#pragma once

#include "platform/sql/run_bounds.h"

#include <QString>

#include <optional>

namespace vendora {

/// Drops the views and triggers of the downloaded sync database at `path`, which the import reads
/// none of: no view can then stand for a table, and the migrations run on the file start no
/// trigger. Gives why it cannot, in SQLite's words: the file is no database or cannot be read.
std::optional<QString> dropViewsAndTriggers(const QString& path);

/// Why the sync database at `path` fails SQLite's check of the whole file, in SQLite's words:
/// it is damaged, cannot be read, or reading it through passes `limits`. Nothing when it is sound.
std::optional<QString> syncFileFault(const QString& path, const SqlRunLimits& limits);

} // namespace vendora
