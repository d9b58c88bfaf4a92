/*
 * Drives a screen and its view together through building, showing, hiding and destruction. `build`
 * comes first; then `show` and `hide` each start the view's motion and a timer held in
 * `m_arrival`, whose presence means that the scene is moving. `finishTransition` settles the view,
 * and then either tells the screen it has arrived or deletes a discarded scene.
 */
#include "ui/navigation/scene.h"

#include "platform/literals.h"
#include "ui/navigation/staged_item.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace vendora {

Scene::Scene(const QString& name, std::unique_ptr<Screen> screen, Scheduler& scheduler,
             QObject* parent)
    : QObject(parent), m_screen(std::move(screen)), m_scheduler(scheduler)
{
    m_screen->m_name = name;
    // The unique_ptr owns the screen; without this the QML engine could claim it and delete it a
    // second time.
    QQmlEngine::setObjectOwnership(m_screen.get(), QQmlEngine::CppOwnership);
}

Scene::~Scene() = default;

void Scene::build(QQmlComponent& view, QQuickItem& layer)
{
    // Before the view, whose bindings read the screen as soon as they are created.
    m_screen->onCreate();
    QObject* root = view.createWithInitialProperties({
        {u"screen"_s, QVariant::fromValue(m_screen.get())},
        {u"parent"_s, QVariant::fromValue(&layer)},
    });
    m_view.reset(qobject_cast<StagedItem*>(root));
    if (!m_view) {
        qFatal("The view of %s cannot be built: %s", qPrintable(name()),
               qPrintable(view.errorString()));
    }
}

void Scene::show(Transition transition, Scheduler::Action arrived)
{
    QQuickItem* topmost = m_view->parentItem()->childItems().constLast();
    // An item cannot be stacked after itself.
    if (topmost != m_view.get()) {
        m_view->stackAfter(topmost);
    }
    m_view->enter(transition);
    m_arrival = m_scheduler.once(transition.duration, std::move(arrived));
    // Set before the handler, which may ask `isShown`; `hide` clears it early for the same reason.
    m_screen->m_shown = true;
    m_screen->onWillShow();
}

void Scene::hide(Transition transition)
{
    // A text field that goes out of sight must not keep the keyboard.
    while (QQuickItem* focused = m_view->window()->contentItem()->scopedFocusItem()) {
        focused->setFocus(false);
    }
    m_view->leave(transition);
    m_arrival = m_scheduler.once(transition.duration, [this] { finishTransition(); });
    m_screen->m_shown = false;
    if (m_screen->m_beneath) {
        m_screen->m_beneath->onOverlayWillHide();
    }
    m_screen->onWillHide();
}

void Scene::rotate()
{
    m_screen->onRotate();
}

void Scene::finishTransition()
{
    // Nothing is left to do if the transition has already been ended; this keeps `onDidShow` from
    // running twice.
    if (!isMoving()) {
        return;
    }
    // First, so that `isMoving` is already false in `onDidShow`.
    m_arrival.reset();
    m_view->arrive();
    if (m_screen->isShown()) {
        m_screen->onDidShow();
    } else if (m_discarded) {
        deleteLater();
    }
}

void Scene::discard()
{
    m_discarded = true;
    // After `hide` the scene still moves and `finishTransition` deletes it later; one that is
    // already out of sight has no such moment to come.
    if (!isMoving()) {
        deleteLater();
    }
}

} // namespace vendora
