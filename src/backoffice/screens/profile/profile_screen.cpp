#include "backoffice/screens/profile/profile_screen.h"

namespace vendora {

void ProfileScreen::showOptions()
{
    if (claimPopup()) {
        openChooser({.tipo = ChooserMode::optionsuser});
    }
}

void ProfileScreen::showAddresses()
{
    openChooser({.tipo = ChooserMode::Addresses});
}

void ProfileScreen::back()
{
    const QString previous = myapp.ui.previousScreen();
    myapp.ui.changeScreen(
        previous, {previous == routes::identify ? Effect::SlideDown : Effect::SlideRight, 150ms});
}

void ProfileScreen::popupSelect(const std::optional<resultatSeleccio>& result)
{
    hihaPopup = false;
    if (result && result->tipo == ChooserMode::optionsuser) {
        myapp.ui.showOverlay(routes::validateuser, {Effect::ZoomFade, 250ms}, {.canviapass = true});
    }
}

void ProfileScreen::onRotate()
{
    myapp.ui.hideOverlay({Effect::SlideDown, 200ms});
}

} // namespace vendora
