#pragma once

#include "core/records/catalogue_records.h"

#include <vector>

namespace vendora {

class Database;

/// Puts the articles in the order that `ordenpro` names. By "Categoria", an article stands under
/// every top category whose code starts its category list; one that matches no category comes
/// first, and one that matches only sub-categories is left out.
void orderCatalogue(Database& database, const QString& ordenpro,
                    std::vector<articleCataleg>& articles);

} // namespace vendora
