#pragma once

#include "core/myapp.h"
#include "core/screens/results.h"
#include "core/screens/routes.h"
#include "ui/contract/screen.h"

namespace vendora {

/// What every screen and overlay of the app has: the shared state, and the methods through which
/// overlays report to the screen beneath them. An empty result means "dismissed".
class AppScreen : public Screen {
    Q_OBJECT

public:
    explicit AppScreen(MyApp& myapp) : myapp(myapp) {}

    virtual void validateUser(const std::optional<resultatValidacio>& /*result*/) {}
    virtual void popupSelect(const std::optional<resultatSeleccio>& /*result*/) {}
    virtual void popupTextSelect(const std::optional<resultatText>& /*result*/) {}
    virtual void popupVenta(const std::optional<resultatVenta>& /*result*/) {}
    virtual void resumeSettings(const std::optional<resultatOpcio>& /*result*/) {}
    virtual void calcAccept(const resultatCalcul& /*result*/) {}
    /// Called only after a choice.
    virtual void resumeSearch(const resultatCerca& /*result*/) {}

    /// Android's back key, when no overlay is open: true when the screen has answered it itself,
    /// false to leave it to the app's rules.
    virtual bool answerBackKey() { return false; }

    /// A background sync has replaced the cached records or pictures, and may have re-priced the
    /// cart. Hidden screens hear of it too.
    virtual void onRecordsReloaded() {}

protected:
    /// The overlay is going, so the next tap on a control that opens one is a tap like any other.
    void onOverlayWillHide() override { hihaPopup = false; }

    /// The screen beneath this overlay, which outlives the overlay's `onWillHide`.
    AppScreen& beneath() const;

    /// Closes this overlay, unless it is closing already.
    void close(Transition transition);

    /// Runs `action` after `delay`, unless the screen has been discarded by then.
    void after(Scheduler::Duration delay, Scheduler::Action action);

    /// For a tap on a control that opens an overlay: true, and sets `hihaPopup`, when the overlay
    /// may open. While the flag is set the tap only clears it; the flag goes with the overlay.
    bool claimPopup();

    /// Opens the login overlay for a guest who wants what only customers get.
    void openLogin();
    /// Opens the chooser.
    void openChooser(const ChooserParameters& parameters);
    /// Slides the search panel in.
    void openSearch(const SearchParameters& parameters = {});

    MyApp& myapp;
    /// An overlay that this screen opened is open.
    bool hihaPopup = false;
};

} // namespace vendora
