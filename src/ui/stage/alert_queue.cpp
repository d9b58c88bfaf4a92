/*
 * Keeps alerts in a queue whose front is the open one; `changed` is emitted when the front
 * changes.
 */
#include "ui/stage/alert_queue.h"

namespace vendora {

void AlertQueue::add(Alert alert, std::function<void(Alert::Answer)> answered)
{
    m_pending.push_back({std::move(alert), std::move(answered)});
    // Later alerts wait unseen, so only the first alters what is shown.
    if (m_pending.size() == 1) {
        emit changed();
    }
}

QStringList AlertQueue::buttons() const
{
    return isOpen() ? m_pending.front().alert.buttons : QStringList();
}

void AlertQueue::withdraw(const Alert& alert)
{
    // Asked before the erasing, which may bring another alert to the front.
    const bool wasOpen = isOpen() && m_pending.front().alert == alert;
    std::erase_if(m_pending, [&](const Pending& pending) { return pending.alert == alert; });
    if (wasOpen) {
        emit changed();
    }
}

void AlertQueue::close(Alert::Answer answer)
{
    if (!isOpen()) {
        return;
    }
    // Moved out and popped before the call, so the receiver finds the next alert open and can add
    // more.
    const auto answered = std::move(m_pending.front().answered);
    m_pending.pop_front();
    emit changed();
    if (answered) {
        answered(answer);
    }
}

} // namespace vendora
