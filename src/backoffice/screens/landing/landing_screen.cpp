#include "backoffice/screens/landing/landing_screen.h"

namespace vendora {

LandingScreen::LogoStyle LandingScreen::logoStyle() const
{
    if (logo().isEmpty()) {
        return LogoStyle::NameOnly;
    }
    if (logo() == u"images/logofull.png") {
        return LogoStyle::Stretched;
    }
    return logo() == u"images/logocenter.jpg" ? LogoStyle::Small : LogoStyle::Fitted;
}

void LandingScreen::onDidShow()
{
    myapp.usuario.clear();
    m_loginDelay = myapp.platform.scheduler.once(1000ms, [this] {
        myapp.ui.showOverlay(routes::validateuser, {Effect::ZoomFade, 250ms}, {.amagarSN = false});
    });
}

void LandingScreen::onWillHide()
{
    m_loginDelay.reset();
}

} // namespace vendora
