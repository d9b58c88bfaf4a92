#pragma once

#include "platform/time/scheduler.h"
#include "ui/contract/screen.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace vendora {

class Scene;

/// Named screens, of which one is current, and at most one overlay over it.
/// `Presenter` tells the contract of each step.
class ScreenManager : public QObject {
public:
    ScreenManager(QQmlEngine& engine, Scheduler& scheduler);
    ~ScreenManager() override;

    /// Makes `route` lead to an `S` made of `arguments` (which are kept by reference) and shown by
    /// `view`, a QML file named from the module root: "Vendora/Shell/HomeView.qml".
    template <typename S, typename P, typename... Arguments>
    void add(Route<P> route, const char* view, Arguments&... arguments)
    {
        m_kinds[route.name()] = {
            .view = QString::fromLatin1(view),
            .make = [&arguments...] { return std::make_unique<S>(arguments...); },
        };
    }

    /// The items that hold the views; set once, before the first screen.
    void setLayers(QQuickItem& screens, QQuickItem& overlays);

    void gotoScreen(const QString& name, Transition transition, std::any parameters);
    void showOverlay(const QString& name, Transition transition, std::any parameters);
    void hideOverlay(Transition transition);
    void removeScreen(const QString& name);
    void removeHidden();

    /// Tells the current screen and its overlay that the device was turned.
    void rotate();
    /// Destroys every screen at once, without calling any handler.
    void clear();

    QString currentScreen() const;
    QString previousScreen() const { return m_previous; }
    /// "" when no overlay is open.
    QString currentOverlay() const;
    /// How the back key closes the open overlay; nothing when there is none that it may close.
    std::optional<Transition> overlayBackKeyTransition() const;
    /// The screen or overlay of that name, while it exists.
    Screen* find(const QString& name) const;
    /// Every screen that exists, and the open overlay.
    std::vector<Screen*> all() const;
    /// Whether a transition is running.
    bool isMoving() const;

private:
    struct Kind {
        QString view;
        std::function<std::unique_ptr<Screen>()> make;
        QQmlComponent* component = nullptr;
    };

    void run(std::function<void()> step);
    bool knows(const QString& name) const;
    Scene* makeScene(const QString& name);
    void build(Scene& scene, QQuickItem& layer);
    void show(Scene& scene, Transition transition);
    void closeOverlay(Transition transition);
    void leaveCurrent(Transition transition);

    QQmlEngine& m_engine;
    Scheduler& m_scheduler;
    QQuickItem* m_screenLayer = nullptr;
    QQuickItem* m_overlayLayer = nullptr;
    std::map<QString, Kind> m_kinds;

    std::map<QString, Scene*> m_screens;
    Scene* m_current = nullptr;
    Scene* m_overlay = nullptr;
    QString m_previous;

    std::deque<std::function<void()>> m_steps;
    bool m_running = false;
};

} // namespace vendora
