/*
 * Registers the shell's screens and overlays under their routes, each with the QML view that draws
 * it and `myapp` for its constructor. It has to run before anything navigates to these routes.
 */
#include "shell/shell_screens.h"

#include "shell/chooser/chooser_overlay.h"
#include "shell/home/home_screen.h"
#include "shell/information/about_screen.h"
#include "shell/side_menu/side_menu_overlay.h"
#include "shell/text_input/text_input_overlay.h"
#include "ui/navigation/screen_manager.h"

namespace vendora {

void addShellScreens(ScreenManager& screens, MyApp& myapp)
{
    screens.add<HomeScreen>(routes::menu, "Vendora/Shell/HomeView.qml", myapp);
    screens.add<AboutScreen>(routes::about, "Vendora/Shell/AboutView.qml", myapp);
    // `contacto` and `consultas` share one class and differ only in their route and view.
    screens.add<InformationScreen>(routes::contacto, "Vendora/Shell/ContactView.qml", myapp);
    screens.add<InformationScreen>(routes::consultas, "Vendora/Shell/EnquiriesView.qml", myapp);
    screens.add<ChooserOverlay>(routes::popup, "Vendora/Shell/ChooserView.qml", myapp);
    screens.add<TextInputOverlay>(routes::popupText, "Vendora/Shell/TextInputView.qml", myapp);
    screens.add<SideMenuOverlay>(routes::settings, "Vendora/Shell/SideMenuView.qml", myapp);
}

} // namespace vendora
