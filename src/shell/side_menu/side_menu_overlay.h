/*
 * Gives QML the lists and flags of a menu and holds the user's choice until the overlay hides.
 * Whatever closes it, `onWillHide` passes `m_choice` on, so a choice has to be stored before the
 * closing starts.
 */
#pragma once

#include "core/screens/app_screen.h"
#include "shell/side_menu/menu_entries.h"

namespace vendora {

/// `settings`: the side menu. It only hands the choice to the screen beneath.
class SideMenuOverlay : public AppScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen manager")
    Q_PROPERTY(QString company READ company CONSTANT)
    Q_PROPERTY(vendora::MenuEntryModel* destinations READ destinations CONSTANT)
    Q_PROPERTY(vendora::MenuEntryModel* networks READ networks CONSTANT)
    Q_PROPERTY(bool hasNewsletter READ hasNewsletter CONSTANT)
    Q_PROPERTY(bool loggedIn READ isLoggedIn CONSTANT)

public:
    explicit SideMenuOverlay(MyApp& myapp);

    QString company() const { return myapp.settings.nomEmpresa; }
    // Both models are members: the pointers QML gets are valid only as long as this overlay lives.
    MenuEntryModel* destinations() { return &m_destinations; }
    MenuEntryModel* networks() { return &m_networks; }
    bool hasNewsletter() const { return !myapp.settings.emailNewsLetter.isEmpty(); }
    // Being CONSTANT, the properties have no change signal, so a binding does not follow a login
    // that happens while the menu is open.
    bool isLoggedIn() const { return myapp.isLoggedIn(); }

    Q_INVOKABLE void chooseDestination(int row);
    Q_INVOKABLE void chooseNetwork(int row);
    Q_INVOKABLE void chooseNewsletter();
    Q_INVOKABLE void logInOrOut();
    Q_INVOKABLE void dismiss();

protected:
    void onWillHide() override { beneath().resumeSettings(m_choice); }
    std::optional<Transition> backKeyTransition() const override;

private:
    void choose(const resultatOpcio& choice, Transition transition);

    MenuEntryModel m_destinations;
    MenuEntryModel m_networks;
    // Still empty at `onWillHide` when nothing was chosen.
    std::optional<resultatOpcio> m_choice;
};

} // namespace vendora
