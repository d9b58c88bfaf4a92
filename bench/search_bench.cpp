/*
 * Times the app's indexed article search against a plain LIKE scan of the same database, for the
 * same two words. Both sides give the number of articles they find, and the set-up throws if the
 * two differ.
 */
#include "bench/support/comparison.h"
#include "bench/support/generated_catalogue.h"
#include "catalogue/filter/article_filter.h"
#include "core/database/loaders.h"

#include <stdexcept>

namespace vendora {
namespace {

// Both words must occur, each in any of the five columns. The left join keeps articles whose brand
// has no row.
constexpr auto kLikeScan = R"(
    SELECT codic_article FROM articles LEFT JOIN MARCAS ON MARCAS.codic = articles.marca
    WHERE (descripcio LIKE ?1 OR desc_article LIKE ?1 OR codic_article LIKE ?1
           OR desc_ampliada LIKE ?1 OR barcode LIKE ?1)
      AND (descripcio LIKE ?2 OR desc_article LIKE ?2 OR codic_article LIKE ?2
           OR desc_ampliada LIKE ?2 OR barcode LIKE ?2))";

/// The index is built beforehand. Each search stores its usage events.
Contest searchAgainstLikeScan()
{
    const auto app = appWithCatalogue(kLargeCatalogue);
    app->myapp().settings.nomEmpresa = u"An edition that keeps statistics"_s;
    app->myapp().session = u"1"_s;
    ReadArticles(app->myapp());

    // One index serves all calls, so the check below has already searched with it before timing
    // starts.
    const auto search = [app, index = std::make_shared<SearchIndex>()] {
        return CercaArticles(app->myapp(), *index, {.valorSearch = u"queso curado"_s}).size();
    };
    const auto scan = [app] {
        const auto code = [](const SqlRow& row) { return row.text(0); };
        return app->myapp().dbConn.select(kLikeScan, {"%queso%", "%curado%"}, code).size();
    };
    if (search() != scan()) {
        throw std::runtime_error("the search and its baseline find different articles");
    }
    // Both lambdas return a count, not a double, so Work times them by the wall clock.
    return {.measured = search, .baseline = scan};
}

const bool registered = compare({.name = "CercaArticles, two words in 20,000 articles / LIKE scan",
                                 .limit = 1,
                                 .rounds = 25,
                                 .prepare = searchAgainstLikeScan});

} // namespace
} // namespace vendora
