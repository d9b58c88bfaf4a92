#pragma once

#include "ui/contract/route.h"

#include <QPointer>
#include <QStringList>

#include <any>
#include <functional>
#include <optional>
#include <type_traits>

namespace vendora {

struct Alert {
    /// The position of the pressed button, from 0; nothing when the alert was dismissed.
    using Answer = std::optional<int>;

    QString title;
    QString message;
    QStringList buttons{QStringLiteral("Aceptar")};

    bool operator==(const Alert&) const = default;
};

/// All that rules and screens can do to the user interface: alerts, the busy box, navigation.
///
/// A navigation asked for from within another (by a screen's handler, or by the receiver of an
/// overlay's result) runs right after that one, in the order asked.
class Presenter {
public:
    using Duration = std::chrono::milliseconds;

    virtual ~Presenter() = default;

    /// Shows an alert once those before it have been answered.
    void alert(Alert alert) { showAlert(std::move(alert), {}); }

    /// The same, and hands the answer on unless `owner` has been destroyed by then.
    void ask(Alert alert, QObject* owner, std::function<void(Alert::Answer)> answered)
    {
        showAlert(std::move(alert), [alive = QPointer<QObject>(owner),
                                     answered = std::move(answered)](Alert::Answer answer) {
            if (alive) {
                answered(answer);
            }
        });
    }

    /// Takes down the alerts equal to `alert`, whether up or still waiting, without an answer:
    /// for one whose state no longer holds.
    virtual void withdraw(const Alert& alert) = 0;

    /// Puts the busy box up after `delay`. A box that is up keeps its text, unless it was already
    /// on its way out: that one stays, with the new text.
    virtual void showBusy(const QString& text = QStringLiteral("Cargando..."),
                          Duration delay = {}) = 0;

    /// Takes the busy box down after `delay`, and calls off a delayed show.
    virtual void hideBusy(Duration delay = {}) = 0;

    /// Goes to a screen, which is built when it does not exist; an open overlay closes.
    template <typename P>
    void gotoScreen(Route<P> route, Transition transition, std::type_identity_t<P> parameters)
    {
        changeScreen(route.name(), transition, std::move(parameters));
    }
    template <typename P>
    void gotoScreen(Route<P> route, Transition transition)
    {
        changeScreen(route.name(), transition, {});
    }

    /// The same for a name known only at run time, such as that of the previous screen.
    virtual void changeScreen(const QString& name, Transition transition,
                              std::any parameters = {}) = 0;

    /// Builds an overlay over the current screen, in place of any other overlay.
    template <typename P>
    void showOverlay(Route<P> route, Transition transition, std::type_identity_t<P> parameters = {})
    {
        openOverlay(route.name(), transition, std::move(parameters));
    }

    /// Closes the open overlay, if any; it reports to the screen beneath and is destroyed.
    virtual void hideOverlay(Transition transition = {}) = 0;

    /// Discards a screen, so that it is built anew; the current screen goes once it has been left.
    virtual void removeScreen(const QString& name) = 0;
    /// Discards every screen but the current one.
    virtual void removeHidden() = 0;

    virtual QString currentScreen() const = 0;
    /// The screen that was current before this one; "" when there was none.
    virtual QString previousScreen() const = 0;
    /// The open overlay; "" when there is none.
    virtual QString currentOverlay() const = 0;
    /// Whether an overlay is open that the back key may close.
    virtual bool esOverlay() const = 0;

protected:
    virtual void showAlert(Alert alert, std::function<void(Alert::Answer)> answered) = 0;
    virtual void openOverlay(const QString& name, Transition transition, std::any parameters) = 0;
};

} // namespace vendora
