#pragma once

#include "platform/time/scheduler.h"
#include "ui/contract/screen.h"

#include <memory>

class QQmlComponent;
class QQuickItem;

namespace vendora {

class StagedItem;

/// A screen or overlay together with its view, and the steps of their common life.
class Scene : public QObject {
public:
    Scene(const QString& name, std::unique_ptr<Screen> screen, Scheduler& scheduler,
          QObject* parent);
    ~Scene() override;

    QString name() const { return m_screen->name(); }
    Screen& screen() const { return *m_screen; }
    bool isMoving() const { return m_arrival != nullptr; }

    void setParameters(std::any parameters) { m_screen->m_parameters = std::move(parameters); }
    void setBeneath(const Scene& scene) { m_screen->m_beneath = &scene.screen(); }
    std::optional<Transition> backKeyTransition() const { return m_screen->backKeyTransition(); }

    /// Creates the screen, then its view in `layer`.
    void build(QQmlComponent& view, QQuickItem& layer);

    /// Starts to come on, over everything else in its layer; `arrived` runs when the time is up.
    void show(Transition transition, Scheduler::Action arrived);
    void hide(Transition transition);
    void rotate();

    /// Ends the running transition now.
    void finishTransition();

    /// Destroys the scene once it is out of sight and its own code has returned.
    void discard();

private:
    std::unique_ptr<Screen> m_screen;
    std::unique_ptr<StagedItem> m_view; // goes before the screen that its bindings read
    Scheduler& m_scheduler;
    std::unique_ptr<Timer> m_arrival;
    bool m_discarded = false;
};

} // namespace vendora
