/*
 * Runs delayed and repeated actions on the Qt event loop. The timers from once and every own their
 * QTimer and end with it, whereas after leaves the timer to Qt and ties the call to its owner.
 */
#include "platform/time/scheduler.h"

#include <QTimer>

namespace vendora {
namespace {

enum class Firing { Once, Repeatedly };

class EventLoopTimer final : public Timer {
public:
    EventLoopTimer(Scheduler::Duration interval, Firing firing, Scheduler::Action action)
    {
        // The connection keeps the action alive while it runs, even if it destroys this timer.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(action));
        m_timer.setSingleShot(firing == Firing::Once);
        m_timer.start(interval);
    }

private:
    // Sender and context of the connection at once, so destroying it also disconnects the action.
    QTimer m_timer;
};

} // namespace

void EventLoopScheduler::after(Duration delay, QObject* owner, Action action)
{
    QTimer::singleShot(delay, owner, std::move(action));
}

std::unique_ptr<Timer> EventLoopScheduler::once(Duration delay, Action action)
{
    return std::make_unique<EventLoopTimer>(delay, Firing::Once, std::move(action));
}

std::unique_ptr<Timer> EventLoopScheduler::every(Duration interval, Action action)
{
    return std::make_unique<EventLoopTimer>(interval, Firing::Repeatedly, std::move(action));
}

} // namespace vendora
