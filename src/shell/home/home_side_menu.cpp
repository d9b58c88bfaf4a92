// What the home screen does with a choice in the side menu.

#include "backoffice/link/online_query.h"
#include "backoffice/link/query_reply.h"
#include "core/screens/busy_work.h"
#include "shell/home/home_screen.h"
#include "shell/side_menu/account_actions.h"
#include "shell/side_menu/links.h"
#include "shell/side_menu/newsletter.h"

namespace vendora {

namespace {

// Lists the choices that a guest may not carry out; a new kind counts as open to guests until it
// is added here.
bool needsLogin(resultatOpcio::Kind choice)
{
    using enum resultatOpcio::Kind;
    return choice == misdatos || choice == docshistory || choice == cobros || choice == copiar ||
           choice == consultas;
}

} // namespace

void HomeScreen::resumeSettings(const std::optional<resultatOpcio>& result)
{
    m_panelOpen = false;
    // The order matters: `requireLogin` opens the login as a side effect, so it is asked only for
    // a choice that needs one. A menu closed without a choice does nothing more.
    if (result && (!needsLogin(result->tipo) || requireLogin())) {
        carryOut(*result);
    }
}

void HomeScreen::carryOut(const resultatOpcio& choice)
{
    using enum resultatOpcio::Kind;
    // There is no default label, so that compilers can warn about a kind that has no case.
    switch (choice.tipo) {
    case about:
        myapp.ui.removeHidden();
        return myapp.ui.gotoScreen(routes::about, kForward);
    case misdatos:
        return myapp.ui.gotoScreen(routes::fichausuario, kForward);
    case consultas:
        return myapp.ui.gotoScreen(routes::consultas, kForward);
    case contacto:
        return myapp.ui.gotoScreen(routes::contacto, kForward);
    case docshistory:
        return openHistory(myapp);
    case cobros:
        return openReceipts(myapp);
    case copiar:
        return copyLastOrder(myapp);
    case query:
        return sendConfiguredQuery(myapp, choice.codi, this,
                                   [this](const QString& answer) { showQueryAnswer(answer); });
    case manual:
    case catalogo:
    case facebook:
    case twitter:
    case youtube:
    case instagram:
    case linkedin:
        myapp.platform.system.openUrl(QUrl(linkOf(myapp.settings, choice.tipo)));
        return;
    case newsletter:
        return whileBusy(myapp, [&myapp = myapp] { offerNewsletter(myapp); });
    case identify:
        return askToLogIn();
    case exit:
        // Logging out can take the user to another screen, so this one is held by a `QPointer`,
        // which turns null if it is destroyed meanwhile; `logOut` itself needs only `myapp`.
        return whileBusy(myapp, [&myapp = myapp, home = QPointer(this)] {
            logOut(myapp);
            if (home) {
                home->Refresh();
            }
        });
    }
}

// An answer with one record of one field, such as label "Total" and value "12", becomes the alert
// text "Total 12". Larger answers open the chooser, and one without records shows nothing.
void HomeScreen::showQueryAnswer(const QString& answer)
{
    const QList<QueryRecord> records = parseQueryRecords(answer);
    if (records.size() == 1 && records.first().size() == 1) {
        const QueryField& field = records.first().first();
        myapp.ui.alert({u"Consulta on-line"_s, field.label + u' ' + field.value});
    } else if (!records.isEmpty() && isShown() && !myapp.ui.esOverlay()) {
        // A late answer must neither land on another screen nor close what the user has opened.
        hihaPopup = true;
        // The chooser receives the answer as it came, not the parsed records.
        openChooser({.tipo = ChooserMode::query, .filtro1 = answer});
    }
}

} // namespace vendora
