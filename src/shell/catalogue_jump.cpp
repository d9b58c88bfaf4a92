/*
 * Opens the catalogue with a filter, from a search result or a favourites list. Each jump ends in
 * the one function that shows the busy box and schedules the change of screen, so callers get
 * control back before the catalogue opens.
 */
#include "shell/catalogue_jump.h"

#include "core/favourites/favourites.h"
#include "core/myapp.h"
#include "core/screens/routes.h"

namespace vendora {

void jumpToCatalogue(MyApp& myapp, const CatalogueParameters& filter, const JumpStyle& style)
{
    myapp.ui.showBusy(style.busyText);
    // Tied to no screen: the box must come down even when the one that asked has gone.
    myapp.platform.scheduler.after(style.delay, &myapp.lifetime, [&myapp, filter, style] {
        // The lambda holds copies of filter and style, because it runs after the caller's
        // arguments, often temporaries, are gone.
        myapp.ui.gotoScreen(routes::catalogo, {Effect::SlideLeft, style.slide}, filter);
        myapp.ui.hideBusy();
    });
}

void jumpToSearchResult(MyApp& myapp, const resultatCerca& result, const JumpStyle& style)
{
    switch (result.tipofiltro) {
    case resultatCerca::Kind::categoria:
        // Unlike a brand or a search text, the category is not taken from the result:
        // filtreCategoria must already be set.
        return jumpToCatalogue(myapp, {CatalogueFilter::categoria, myapp.filtreCategoria}, style);
    case resultatCerca::Kind::marca:
        return jumpToCatalogue(myapp, {CatalogueFilter::filtromarca, result.valor}, style);
    case resultatCerca::Kind::buscar:
        return jumpToCatalogue(myapp, {CatalogueFilter::buscar, result.valor}, style);
    case resultatCerca::Kind::taula:
        return;
    }
}

bool jumpToFavourites(MyApp& myapp, const QString& list)
{
    if (!confirmListHasEntries(myapp, list)) {
        return false;
    }
    jumpToCatalogue(myapp, {CatalogueFilter::favoritos, list});
    return true;
}

} // namespace vendora
