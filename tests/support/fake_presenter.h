#pragma once

#include "ui/contract/presenter.h"

#include <deque>
#include <vector>

namespace vendora {

/// Records what the rules ask of the user interface. Delays are not waited for.
class FakePresenter final : public Presenter {
public:
    struct Navigation {
        QString name;
        Transition transition;
        std::any parameters;
    };

    void showBusy(const QString& text = QStringLiteral("Cargando..."),
                  Duration delay = {}) override;
    void hideBusy(Duration delay = {}) override;
    void changeScreen(const QString& name, Transition transition,
                      std::any parameters = {}) override;
    void hideOverlay(Transition transition = {}) override;
    void removeScreen(const QString& name) override { removedScreens.append(name); }
    void removeHidden() override { ++hiddenRemovals; }
    QString currentScreen() const override { return screen; }
    QString previousScreen() const override { return previous; }
    QString currentOverlay() const override { return overlay ? overlay->name : QString(); }
    bool esOverlay() const override { return overlay.has_value(); }
    void withdraw(const Alert& alert) override;

    /// Answers the oldest open alert, which leaves `alerts`; fails the test when none is open.
    void answer(Alert::Answer button = 0);

    /// The messages of the open alerts, oldest first.
    QStringList alertMessages() const;

    std::deque<Alert> alerts; ///< those still open, oldest first
    bool busy = false;
    QString busyText;
    QString screen; ///< a test may set it
    QString previous;
    std::vector<Navigation> navigations; ///< every change of screen
    std::optional<Navigation> overlay;   ///< the open one
    QStringList removedScreens;
    int hiddenRemovals = 0;

protected:
    void showAlert(Alert alert, std::function<void(Alert::Answer)> answered) override;
    void openOverlay(const QString& name, Transition transition, std::any parameters) override;

private:
    std::deque<std::function<void(Alert::Answer)>> m_receivers;
};

} // namespace vendora
