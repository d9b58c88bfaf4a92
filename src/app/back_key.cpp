/*
 * Chooses the answer to the back key by trying cases in a fixed order, where the first that fits
 * ends the search. An overlay comes first, then the screen's own answer, and last the rules on the
 * current and previous route.
 */
#include "app/back_key.h"

#include "core/myapp.h"
#include "core/screens/app_screen.h"
#include "core/screens/routes.h"
#include "ui/navigation/screen_manager.h"

namespace vendora {

namespace {

void askToExit(MyApp& myapp)
{
    myapp.ui.ask({myapp.settings.nomEmpresa,
                  u"¿Quiere salir de la aplicación?"_s,
                  {u"Cancelar"_s, u"Aceptar"_s}},
                 &myapp.lifetime, [&myapp](Alert::Answer answer) {
                     // Answers count from 0 in button order, so 1 is "Aceptar"; any other leaves
                     // the app running.
                     if (answer == 1) {
                         myapp.platform.system.quit();
                     }
                 });
}

void goHome(Presenter& ui)
{
    ui.gotoScreen(routes::menu, {Effect::SlideRight, 150ms});
}

/// The cart leads on to the payment method through its checks alone, never by going back.
bool isDeadEnd(const QString& previous, const QString& current)
{
    return previous == routes::fichaproducto || previous == routes::pagoWeb ||
           (previous == routes::pagoPedido && current == routes::finpedido);
}

} // namespace

void answerBackKey(MyApp& myapp, ScreenManager& screens)
{
    Presenter& ui = myapp.ui;
    // Both names are taken before any navigation, which would change them.
    const QString current = ui.currentScreen();
    const QString previous = ui.previousScreen();

    if (const auto transition = screens.overlayBackKeyTransition()) {
        ui.hideOverlay(*transition);
        return;
    }
    auto* screen = qobject_cast<AppScreen*>(screens.find(current));
    // A screen is not asked while an overlay is open. An overlay without a back transition
    // therefore leads straight to the route rules.
    if (screens.currentOverlay().isEmpty() && screen && screen->answerBackKey()) {
        return;
    }
    if (current == routes::identify || current == routes::menu || previous.isEmpty()) {
        askToExit(myapp);
    } else if (current == routes::catalogo || current == routes::docscomerciales ||
               current == routes::docshistory) {
        goHome(ui);
        // Removed only after the move to the menu, when it is no longer the screen being shown.
        ui.removeScreen(current);
    } else if (isDeadEnd(previous, current)) {
        // From finpedido after pagoPedido, for example, the user lands on the menu and both
        // screens are removed.
        goHome(ui);
        ui.removeScreen(current);
        ui.removeScreen(previous);
    } else {
        ui.changeScreen(previous, {Effect::Fade, 150ms});
        ui.removeScreen(current);
    }
}

} // namespace vendora
