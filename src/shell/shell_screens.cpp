#include "shell/shell_screens.h"

#include "shell/home/home_screen.h"
#include "shell/information/about_screen.h"
#include "ui/navigation/screen_manager.h"

namespace vendora {

void addShellScreens(ScreenManager& screens, MyApp& myapp)
{
    screens.add<HomeScreen>(routes::menu, "Vendora/Shell/HomeView.qml", myapp);
    screens.add<AboutScreen>(routes::about, "Vendora/Shell/AboutView.qml", myapp);
    screens.add<InformationScreen>(routes::contacto, "Vendora/Shell/ContactView.qml", myapp);
    screens.add<InformationScreen>(routes::consultas, "Vendora/Shell/EnquiriesView.qml", myapp);
}

} // namespace vendora
