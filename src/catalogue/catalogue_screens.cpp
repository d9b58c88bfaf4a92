#include "catalogue/catalogue_screens.h"

#include "core/screens/app_screen.h"
#include "ui/navigation/screen_manager.h"

namespace vendora {

void addCatalogueScreens(ScreenManager& screens, MyApp& myapp) {}

} // namespace vendora
