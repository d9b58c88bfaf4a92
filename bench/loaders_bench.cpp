/*
 * Times ReadArticles against plain SELECTs of the same table, on catalogues of 20,000 and 100,000
 * articles. One baseline pays for the sort but fetches no value, the other fetches every value but
 * does not sort, so each shows a different part of the loader's cost.
 */
#include "bench/support/comparison.h"
#include "bench/support/generated_catalogue.h"
#include "core/database/loaders.h"
#include "pricing/stored_prices.h"

namespace vendora {
namespace {

// The catalogue's columns, without those that come from other tables.
const std::string kBareSelect =
    "SELECT codic_article, desc_article, barcode, desc_ampliada, cant_defecto, solomultiplo, "
    "preunet, familia, SubFamilia, existencias, stock_min, stock_max, cod_proveidor, idcategoria, "
    "marca, tag, unidadmedida, unidadmedidaventa, unidadmedida_expedicion, variante1, variante2, "
    "dto, CampoLibre1 FROM articles";
// Has to equal the number of columns in kBareSelect, or the fetching baseline skips some or reads
// past the last.
constexpr int kColumns = 23;

/// In the catalogue's order, fetching no value.
void stepInOrder(Database& database)
{
    database.execute(kBareSelect + " ORDER BY desc_article");
}

/// In stored order, fetching every value.
void fetchUnordered(Database& database)
{
    database.forEach(kBareSelect, {}, [](const SqlRow& row) {
        for (int column = 0; column < kColumns; ++column) {
            row.value(column);
        }
    });
}

// Both sides run on the same open database. UpdateDtos comes first, outside the timed functions,
// so that its work is not counted as loading.
Contest articlesAgainst(void (*baseline)(Database&), int articles)
{
    const auto app = appWithCatalogue(articles);
    UpdateDtos(app->myapp());
    return {.measured = [app] { ReadArticles(app->myapp()); },
            .baseline = [app, baseline] { baseline(app->myapp().dbConn); }};
}

const bool registered =
    compare({.name = "ReadArticles, 20,000 articles / ordered SELECT, stepped",
             .limit = 3,
             .prepare = [] { return articlesAgainst(stepInOrder, kLargeCatalogue); }}) &&
    compare({.name = "ReadArticles, 20,000 articles / unordered SELECT, fetched",
             .limit = 3,
             .prepare = [] { return articlesAgainst(fetchUnordered, kLargeCatalogue); }}) &&
    compare({.name = "ReadArticles, 100,000 articles / ordered SELECT, stepped",
             .limit = 3,
             .rounds = 5,
             .prepare = [] { return articlesAgainst(stepInOrder, kHugeCatalogue); }});

} // namespace
} // namespace vendora
