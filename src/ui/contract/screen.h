#pragma once

#include "ui/contract/route.h"

#include <QObject>
#include <QPointer>

#include <any>
#include <optional>

namespace vendora {

/// The state and actions of a screen or overlay; its look is a QML view that is handed this object
/// as `screen`. The screen manager owns both and calls the handlers in the order given here.
class Screen : public QObject {
    Q_OBJECT

public:
    /// The name of its route.
    QString name() const { return m_name; }
    /// True from `onWillShow` until `onWillHide`.
    bool isShown() const { return m_shown; }

protected:
    /// Once, before the view is built; the parameters are known.
    virtual void onCreate() {}
    /// Each time its transition starts; the parameters are those of this showing.
    virtual void onWillShow() {}
    /// Each time it has come fully on.
    virtual void onDidShow() {}
    /// The device was turned while it is shown. The view lays itself out anew by its bindings.
    virtual void onRotate() {}
    /// As it starts to hide, whatever the cause. An overlay reports its result here.
    virtual void onWillHide() {}
    /// An overlay over this screen starts to hide, however it was closed; it reports next.
    virtual void onOverlayWillHide() {}

    /// How the back key closes this overlay; nothing when it may not.
    virtual std::optional<Transition> backKeyTransition() const { return Transition{}; }

    /// What the latest opener passed; nothing when it passed none.
    template <typename P>
    std::optional<P> parameters(Route<P> /*own*/) const
    {
        const auto* given = std::any_cast<P>(&m_parameters);
        return given ? std::optional(*given) : std::nullopt;
    }

    /// The screen beneath this overlay.
    Screen* parentScreen() const { return m_beneath; }

private:
    friend class Scene;

    QString m_name;
    std::any m_parameters;
    QPointer<Screen> m_beneath;
    bool m_shown = false;
};

} // namespace vendora
