#pragma once

#include "core/settings/settings.h"

namespace vendora {

/// How many articles a row of the layout holds, on every device.
int articlesPerRow(CatalogueLayout layout);

/// How many of `total` articles are placed once `pages` pages have been asked for. A rest too short
/// to be worth another tap comes with the page before it.
int placedArticles(CatalogueLayout layout, int total, int pages);

} // namespace vendora
