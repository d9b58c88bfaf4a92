/*
 * Holds the steps that screens and overlays share: the openers send a route, its effect and any
 * parameters to `myapp.ui`, and `claimPopup` keeps the flag that tells a tap whether an overlay
 * may open.
 */
#include "core/screens/app_screen.h"

namespace vendora {

AppScreen& AppScreen::beneath() const
{
    // Call it only from an overlay that lies over an `AppScreen`: with any other parent the cast
    // gives null.
    auto* screen = qobject_cast<AppScreen*>(parentScreen());
    Q_ASSERT(screen);
    return *screen;
}

void AppScreen::close(Transition transition)
{
    if (isShown()) {
        myapp.ui.hideOverlay(transition);
    }
}

void AppScreen::after(Scheduler::Duration delay, Scheduler::Action action)
{
    myapp.platform.scheduler.after(delay, this, std::move(action));
}

bool AppScreen::claimPopup()
{
    // Two quick taps give true, then false; `onOverlayWillHide` clears the flag, so the next tap
    // after that gives true.
    hihaPopup = !hihaPopup;
    return hihaPopup;
}

void AppScreen::openLogin()
{
    myapp.ui.showOverlay(routes::validateuser, {Effect::ZoomFade, 250ms});
}

void AppScreen::openChooser(const ChooserParameters& parameters)
{
    const bool fades = parameters.tipo == ChooserMode::Addresses;
    const auto duration = parameters.tipo == ChooserMode::um ? 250ms : 200ms;
    myapp.ui.showOverlay(routes::popup, {fades ? Effect::Fade : Effect::ZoomFade, duration},
                         parameters);
}

void AppScreen::openSearch(const SearchParameters& parameters)
{
    myapp.ui.showOverlay(routes::searchmenu, {Effect::SlideRight, 500ms}, parameters);
}

} // namespace vendora
