#pragma once

#include "core/records/cart_records.h"

#include <vector>

namespace vendora {

class Database;

/// Writes the line's row of `LINVENTATEMP`.
bool InsertTEMP(Database& database, const liniaCarrito& line);

/// Deletes the rows of these lines.
bool DeleteTEMP(Database& database, const std::vector<qint64>& ids);

/// The stored lines by article code, descending, each gift after its article's lines; nothing when
/// they cannot be read. A restored price is in its shortest form, as its column holds a number.
std::optional<std::vector<liniaCarrito>> readStoredLines(Database& database);

} // namespace vendora
