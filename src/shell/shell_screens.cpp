#include "shell/shell_screens.h"

#include "shell/home/home_screen.h"
#include "ui/navigation/screen_manager.h"

namespace vendora {

void addShellScreens(ScreenManager& screens, MyApp& myapp)
{
    screens.add<HomeScreen>(routes::menu, "Vendora/Shell/HomeView.qml", myapp);
}

} // namespace vendora
