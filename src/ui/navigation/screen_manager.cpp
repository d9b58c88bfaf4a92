/*
 * Turns each navigation call into a step that `run` carries out in order. A step closes the
 * overlay, leaves the current screen, and builds or reuses the next one. `m_screens` keeps screens
 * for reuse, while overlays are made anew each time. Scenes are children of the manager, so those
 * on their way out still exist after `m_screens` and `m_overlay` have let go of them. `setLayers`
 * must come before the first step that builds a view.
 */
#include "ui/navigation/screen_manager.h"

#include "platform/console.h"
#include "platform/literals.h"
#include "ui/navigation/scene.h"

#include <QQmlComponent>

namespace vendora {

namespace {

// Includes discarded scenes that are still leaving. The children also include the QML components,
// hence the cast, which is dynamic because `Scene` has no Q_OBJECT.
std::vector<Scene*> scenesOf(const QObject& manager)
{
    std::vector<Scene*> scenes;
    for (QObject* child : manager.children()) {
        if (auto* scene = dynamic_cast<Scene*>(child)) {
            scenes.push_back(scene);
        }
    }
    return scenes;
}

} // namespace

ScreenManager::ScreenManager(QQmlEngine& engine, Scheduler& scheduler)
    : m_engine(engine), m_scheduler(scheduler)
{
}

ScreenManager::~ScreenManager() = default;

void ScreenManager::setLayers(QQuickItem& screens, QQuickItem& overlays)
{
    m_screenLayer = &screens;
    m_overlayLayer = &overlays;
}

void ScreenManager::gotoScreen(const QString& name, Transition transition, std::any parameters)
{
    run([this, name, transition, parameters = std::move(parameters)] {
        // An unknown name changes nothing: even the open overlay stays.
        if (!knows(name)) {
            return;
        }
        // Going from "a" to "a" hides and shows the same screen with its new parameters, but it
        // comes on without an effect and `m_previous` keeps its value.
        const bool stays = name == currentScreen();
        // Before the screen is left, so that the overlay reports to a screen that is still shown.
        closeOverlay(transition);
        if (m_current && !stays) {
            m_previous = m_current->name();
        }
        // Before the lookup below: `leaveCurrent` recognises a removed screen by its absence from
        // `m_screens`, which a new scene of the same name would hide.
        leaveCurrent(transition);

        const bool exists = m_screens.contains(name);
        m_current = exists ? m_screens[name] : m_screens[name] = makeScene(name);
        // Before `build`, since `onCreate` may read them. An empty value also replaces the old
        // one, so a reused screen never sees the parameters of an earlier visit.
        m_current->setParameters(parameters);
        if (!exists) {
            build(*m_current, *m_screenLayer);
        }
        show(*m_current, stays ? Transition{} : transition);
    });
}

void ScreenManager::showOverlay(const QString& name, Transition transition, std::any parameters)
{
    run([this, name, transition, parameters = std::move(parameters)] {
        if (!m_current || !knows(name)) {
            return;
        }
        // The old overlay fades whatever the effect of the new one, in the same time.
        closeOverlay({Effect::Fade, transition.duration});
        m_overlay = makeScene(name);
        m_overlay->setParameters(parameters);
        m_overlay->setBeneath(*m_current);
        build(*m_overlay, *m_overlayLayer);
        show(*m_overlay, transition);
    });
}

void ScreenManager::hideOverlay(Transition transition)
{
    run([this, transition] { closeOverlay(transition); });
}

void ScreenManager::removeScreen(const QString& name)
{
    run([this, name] {
        const auto removed = m_screens.extract(name);
        // The current screen only loses its entry here: it stays on display, `find` no longer
        // returns it, and `leaveCurrent` discards it later.
        if (removed && removed.mapped() != m_current) {
            removed.mapped()->discard();
        }
    });
}

void ScreenManager::removeHidden()
{
    run([this] {
        std::erase_if(m_screens, [this](const auto& entry) {
            if (entry.second == m_current) {
                return false;
            }
            entry.second->discard();
            return true;
        });
    });
}

void ScreenManager::rotate()
{
    run([this] {
        // Navigation from a handler waits in the queue, so neither pointer goes stale during the
        // loop.
        for (Scene* scene : {m_current, m_overlay}) {
            if (scene) {
                scene->rotate();
            }
        }
    });
}

void ScreenManager::clear()
{
    // Acts at once, not as a step. The pointers go first, so that no lookup meets a scene that is
    // being destroyed.
    m_screens.clear();
    m_current = nullptr;
    m_overlay = nullptr;
    // Works on a copied list, as each deletion alters the children; it also reaches the scenes
    // that are still leaving.
    qDeleteAll(scenesOf(*this));
}

QString ScreenManager::currentScreen() const
{
    return m_current ? m_current->name() : QString();
}

QString ScreenManager::currentOverlay() const
{
    return m_overlay ? m_overlay->name() : QString();
}

std::optional<Transition> ScreenManager::overlayBackKeyTransition() const
{
    return m_overlay ? m_overlay->backKeyTransition() : std::nullopt;
}

Screen* ScreenManager::find(const QString& name) const
{
    if (m_overlay && m_overlay->name() == name) {
        return &m_overlay->screen();
    }
    const auto found = m_screens.find(name);
    return found == m_screens.end() ? nullptr : &found->second->screen();
}

std::vector<Screen*> ScreenManager::all() const
{
    std::vector<Screen*> screens;
    screens.reserve(m_screens.size() + 1);
    for (const auto& [name, scene] : m_screens) {
        screens.push_back(&scene->screen());
    }
    if (m_overlay) {
        screens.push_back(&m_overlay->screen());
    }
    return screens;
}

bool ScreenManager::isMoving() const
{
    // Asks every scene, since a closed overlay or a screen just left may be moving too.
    return std::ranges::any_of(scenesOf(*this), &Scene::isMoving);
}

// Handlers navigate too; running their steps in turn keeps each step's state consistent.
void ScreenManager::run(std::function<void()> step)
{
    m_steps.push_back(std::move(step));
    // A call from within a step returns before its own step has run: if `onWillShow` of "a" goes
    // to "b", `currentScreen` is still "a" right after the call.
    if (m_running) {
        return;
    }
    m_running = true;
    while (!m_steps.empty()) {
        // Taken out of the queue first, so the step stays alive while it runs and can add others.
        const auto next = std::move(m_steps.front());
        m_steps.pop_front();
        next();
    }
    m_running = false;
}

bool ScreenManager::knows(const QString& name) const
{
    if (!m_kinds.contains(name)) {
        qCInfo(console) << "There is no screen named" << name;
        return false;
    }
    return true;
}

Scene* ScreenManager::makeScene(const QString& name)
{
    // Callers check `knows` first, because the index operator would add an empty kind for an
    // unknown name. The new scene belongs to the manager.
    return new Scene(name, m_kinds[name].make(), m_scheduler, this);
}

void ScreenManager::build(Scene& scene, QQuickItem& layer)
{
    Kind& kind = m_kinds[scene.name()];
    // Loaded at the first use and shared by later scenes of this kind.
    if (!kind.component) {
        kind.component = new QQmlComponent(&m_engine, QUrl(u"qrc:/qml/"_s + kind.view), this);
    }
    scene.build(*kind.component, layer);
}

void ScreenManager::show(Scene& scene, Transition transition)
{
    // The arrival calls `onDidShow`, which may navigate, so it takes its turn as a step as well.
    scene.show(transition, [this, &scene] { run([&scene] { scene.finishTransition(); }); });
}

void ScreenManager::closeOverlay(Transition transition)
{
    // Cleared before `hide`, so while the overlay reports its result `currentOverlay` is already
    // empty.
    if (Scene* overlay = std::exchange(m_overlay, nullptr)) {
        overlay->hide(transition);
        // After `hide`, which sets the scene moving; it is thus deleted only when the transition
        // ends.
        overlay->discard();
    }
}

void ScreenManager::leaveCurrent(Transition transition)
{
    if (!m_current) {
        return;
    }
    m_current->hide(transition);
    if (!m_screens.contains(m_current->name())) {
        m_current->discard();
    }
}

} // namespace vendora
