#pragma once

#include <span>

namespace vendora {

/// A table that the sync database replaces.
struct SyncTable {
    enum class Match { ByPosition, ByName };

    const char* name;
    const char* columns = "*"; ///< those read from the sync database
    Match match = Match::ByPosition;
};

/// In the order in which they are copied.
std::span<const SyncTable> syncTables();

} // namespace vendora
