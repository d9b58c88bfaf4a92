/*
 * Converts pages asked for into a number of articles, counting in rows so that grid pages end on a
 * full row.
 */
#include "catalogue/browse/paging.h"

namespace vendora {

namespace {

constexpr int kGridColumns = 3;
constexpr int kGridPageRows = 50;
constexpr int kListPageRows = 100;
constexpr int kShortRestRows = 20;

} // namespace

int articlesPerRow(CatalogueLayout layout)
{
    return layout == CatalogueLayout::ImageGrid ? kGridColumns : 1;
}

int placedArticles(CatalogueLayout layout, int total, int pages)
{
    const int perRow = articlesPerRow(layout);
    const int rows = pages * (layout == CatalogueLayout::ImageGrid ? kGridPageRows : kListPageRows);
    // In the grid, one page is 50 rows of 3, or 150 articles. A total of 210 is placed whole, as
    // it does not exceed 70 * 3, while 211 places 150.
    return total > (rows + kShortRestRows) * perRow ? rows * perRow : total;
}

} // namespace vendora
