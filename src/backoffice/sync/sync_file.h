#pragma once

#include "platform/sql/run_bounds.h"

#include <QString>

#include <optional>

namespace vendora {

/// Why the downloaded sync database at `path` cannot be imported, in SQLite's words: it is no
/// database, it is damaged, it cannot be read, or reading it through passes `limits`. Nothing
/// when it is sound; its views and triggers are then gone, as the import reads none of them, so
/// that neither a view can stand for a table nor the migrations run on it start a trigger.
std::optional<QString> syncFileFault(const QString& path, const SqlRunLimits& limits);

} // namespace vendora
