#include "bench/support/comparison.h"
#include "bench/support/generated_catalogue.h"
#include "core/database/loaders.h"
#include "pricing/stored_prices.h"

#include <stdexcept>

namespace vendora {
namespace {

/// The check of the database that every start makes, against the reading of the catalogue that
/// every session start makes.
Contest checkAgainstReadingTheCatalogue(int articles)
{
    const auto app = appWithCatalogue(articles);
    UpdateDtos(app->myapp());
    return {.measured =
                [app] {
                    if (app->myapp().dbConn.value("PRAGMA quick_check") != u"ok"_s) {
                        throw std::runtime_error("the database is damaged");
                    }
                },
            .baseline = [app] { ReadArticles(app->myapp()); }};
}

const bool registered =
    compare({.name = "Database check at start, 20,000 articles / ReadArticles",
             .limit = 3,
             .prepare = [] { return checkAgainstReadingTheCatalogue(kLargeCatalogue); }}) &&
    compare({.name = "Database check at start, 100,000 articles / ReadArticles",
             .limit = 3,
             .rounds = 5,
             .prepare = [] { return checkAgainstReadingTheCatalogue(kHugeCatalogue); }});

} // namespace
} // namespace vendora
