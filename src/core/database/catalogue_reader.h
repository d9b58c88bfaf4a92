#pragma once

#include "core/records/catalogue_records.h"

#include <vector>

namespace vendora {

class Database;

/// Refills `articles` with every article, once for each favourites list that holds it, in the order
/// that `ordenpro` names: "Codigo", "Categoria", or else by description.
void readCatalogue(Database& database, const QString& ordenpro,
                   std::vector<articleCataleg>& articles);

} // namespace vendora
