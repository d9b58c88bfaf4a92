#include "backoffice/screens/backoffice_screens.h"

#include "backoffice/screens/landing/landing_screen.h"
#include "backoffice/screens/login/login_overlay.h"
#include "backoffice/screens/profile/profile_screen.h"
#include "ui/navigation/screen_manager.h"

namespace vendora {

void addBackofficeScreens(ScreenManager& screens, MyApp& myapp)
{
    screens.add<LandingScreen>(routes::identify, "Vendora/Backoffice/LandingView.qml", myapp);
    screens.add<LoginOverlay>(routes::validateuser, "Vendora/Backoffice/LoginView.qml", myapp);
    screens.add<ProfileScreen>(routes::fichausuario, "Vendora/Backoffice/ProfileView.qml", myapp);
}

} // namespace vendora
