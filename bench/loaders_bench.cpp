#include "bench/support/comparison.h"
#include "bench/support/generated_catalogue.h"
#include "core/database/loaders.h"
#include "pricing/stored_prices.h"

namespace vendora {
namespace {

// The catalogue's columns in its order, without those that come from other tables.
constexpr auto kBareSelect =
    "SELECT codic_article, desc_article, barcode, desc_ampliada, cant_defecto, solomultiplo, "
    "preunet, familia, SubFamilia, existencias, stock_min, stock_max, cod_proveidor, idcategoria, "
    "marca, tag, unidadmedida, unidadmedidaventa, unidadmedida_expedicion, variante1, variante2, "
    "dto, CampoLibre1 FROM articles ORDER BY desc_article";

/// The first round, which is not timed, makes the image folders.
Contest articlesAgainstBareSelect(int articles)
{
    const auto app = appWithCatalogue(articles);
    UpdateDtos(app->myapp());
    return {.measured = [app] { ReadArticles(app->myapp()); },
            .baseline = [app] { app->myapp().dbConn.execute(kBareSelect); }};
}

const bool registered =
    compare({.name = "ReadArticles, 20,000 articles / bare SELECT",
             .limit = 3,
             .prepare = [] { return articlesAgainstBareSelect(kLargeCatalogue); }}) &&
    compare({.name = "ReadArticles, 100,000 articles / bare SELECT",
             .limit = 3,
             .rounds = 5,
             .prepare = [] { return articlesAgainstBareSelect(kHugeCatalogue); }});

} // namespace
} // namespace vendora
