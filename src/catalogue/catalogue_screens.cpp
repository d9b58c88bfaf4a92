#include "catalogue/catalogue_screens.h"

#include "catalogue/browse/catalogue_screen.h"
#include "ui/navigation/screen_manager.h"

namespace vendora {

void addCatalogueScreens(ScreenManager& screens, MyApp& myapp)
{
    // The catalogue screen is discarded often; its index stays with the screen manager.
    auto* index = new SearchIndex(&screens);
    screens.add<CatalogueScreen>(routes::catalogo, "Vendora/Catalogue/CatalogueView.qml", myapp,
                                 *index);
}

} // namespace vendora
