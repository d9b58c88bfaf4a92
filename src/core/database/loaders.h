#pragma once

#include "core/records/customer_records.h"

#include <vector>

// Each loader replaces a cached record of `MyApp` from the local database.
namespace vendora {

struct MyApp;

/// `dbArticles`, in the stored order; then `VALES`, the usual products and the promotions. An
/// article's image folder is left to whatever first stores a file in it.
void ReadArticles(MyApp& myapp);

/// `Habituales`, by description, once the rows of other customers have been deleted.
void ReadHabituales(MyApp& myapp);

void ReadLinPromociones(MyApp& myapp);
void ReadCapPromociones(MyApp& myapp);

/// `dbHistorico`: the back office's documents and the orders sent from here, newest first.
void ReadHistorico(MyApp& myapp);

/// `dbRecibos`: every receipt but those paid on this device, latest due date first.
void ReadCobros(MyApp& myapp);

/// The commercial documents in table order; nothing is cached.
std::vector<CommercialDocument> ReadDocsComerciales(MyApp& myapp);

} // namespace vendora
