#include "shell/information/information_screen.h"

namespace vendora {

void InformationScreen::goHome()
{
    myapp.ui.gotoScreen(routes::menu, {Effect::SlideRight, 150ms});
}

} // namespace vendora
