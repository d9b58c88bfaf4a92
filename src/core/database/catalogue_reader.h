#pragma once

#include "core/records/catalogue_records.h"

#include <vector>

namespace vendora {

class Database;

/// Every article, once for each favourites list that holds it, in the order that `ordenpro` names:
/// "Codigo", "Categoria", or else by description.
std::vector<articleCataleg> readCatalogue(Database& database, const QString& ordenpro);

} // namespace vendora
