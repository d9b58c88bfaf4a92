/*
 * Registers the catalogue's screens with the screen manager, pairing each route with the QML file
 * that draws it. Of these only the catalogue screen receives the search index.
 */
#include "catalogue/catalogue_screens.h"

#include "catalogue/browse/catalogue_screen.h"
#include "catalogue/search/search_overlay.h"
#include "catalogue/sheet/product_screen.h"
#include "catalogue/viewer/image_overlay.h"
#include "catalogue/viewer/video_overlay.h"
#include "ui/navigation/screen_manager.h"

namespace vendora {

void addCatalogueScreens(ScreenManager& screens, MyApp& myapp)
{
    // The catalogue screen is discarded often; its index stays with the screen manager.
    auto* index = new SearchIndex(&screens);
    // The manager is the index's QObject parent and deletes it, so the screen borrows it by
    // reference and must not free it.
    screens.add<CatalogueScreen>(routes::catalogo, "Vendora/Catalogue/CatalogueView.qml", myapp,
                                 *index);
    screens.add<ProductScreen>(routes::fichaproducto, "Vendora/Catalogue/ProductView.qml", myapp);
    screens.add<ImageOverlay>(routes::imgView, "Vendora/Catalogue/ImageView.qml", myapp);
    screens.add<VideoOverlay>(routes::videoPlayer, "Vendora/Catalogue/VideoView.qml", myapp);
    screens.add<SearchOverlay>(routes::searchmenu, "Vendora/Catalogue/SearchView.qml", myapp);
}

} // namespace vendora
