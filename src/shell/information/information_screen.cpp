/*
 * Builds the resource addresses of the company's pages and leads the reading screens home.
 */
#include "shell/information/information_screen.h"

namespace vendora {

QUrl companyPage(const Settings& settings, const QString& page)
{
    // No slash is added between the two, so `paginasEmpresa` has to end with its own.
    return QUrl(u"qrc:/"_s + settings.paginasEmpresa + page);
}

void InformationScreen::goHome()
{
    myapp.ui.gotoScreen(routes::menu, {Effect::SlideRight, 150ms});
}

} // namespace vendora
