/*
 * Turns a tap in the side menu into a stored choice and closes the overlay. The rows are read
 * once, when the overlay is made.
 */
#include "shell/side_menu/side_menu_overlay.h"

namespace vendora {

namespace {

constexpr Transition kFadeOut{Effect::Fade, 300ms};
constexpr Transition kSlideOut{Effect::SlideRight, 500ms};

} // namespace

SideMenuOverlay::SideMenuOverlay(MyApp& myapp)
    : AppScreen(myapp), m_destinations(menuDestinations(myapp)), m_networks(menuNetworks(myapp))
{
}

void SideMenuOverlay::chooseDestination(int row)
{
    choose(m_destinations.at(row).choice, kFadeOut);
}

void SideMenuOverlay::chooseNetwork(int row)
{
    choose(m_networks.at(row).choice, kFadeOut);
}

void SideMenuOverlay::chooseNewsletter()
{
    choose({resultatOpcio::Kind::newsletter}, kFadeOut);
}

void SideMenuOverlay::logInOrOut()
{
    // One button serves both: a guest gets `identify`, a logged-in customer `exit`.
    choose({isLoggedIn() ? resultatOpcio::Kind::exit : resultatOpcio::Kind::identify}, kSlideOut);
}

void SideMenuOverlay::dismiss()
{
    // Leaves `m_choice` alone, so that closing this way makes no choice.
    close(kSlideOut);
}

std::optional<Transition> SideMenuOverlay::backKeyTransition() const
{
    return kSlideOut;
}

void SideMenuOverlay::choose(const resultatOpcio& choice, Transition transition)
{
    // Stored before closing, so that the choice is in place when the overlay goes away.
    m_choice = choice;
    close(transition);
}

} // namespace vendora
