/*
 * Keeps what a test needs to inspect in public fields instead of drawing anything. Each shown
 * alert is stored beside its receiver in two queues that grow at the back together. A test may
 * shorten `alerts` from the front by hand, so answering and withdrawing first drop the surplus
 * oldest receivers: with three receivers and one alert, the first two go.
 */
#include "support/fake_presenter.h"

#include <gtest/gtest.h>

namespace vendora {

void FakePresenter::showBusy(const QString& text, Duration)
{
    // The first text stays until `hideBusy`; a second call while busy changes nothing.
    if (!std::exchange(busy, true)) {
        busyText = text;
    }
}

void FakePresenter::hideBusy(Duration)
{
    busy = false;
}

void FakePresenter::changeScreen(const QString& name, Transition transition, std::any parameters)
{
    overlay.reset();
    // Changing to the same screen leaves `previous` alone, yet is still recorded below.
    if (name != screen) {
        previous = std::exchange(screen, name);
    }
    navigations.push_back({name, transition, std::move(parameters)});
}

void FakePresenter::hideOverlay(Transition)
{
    overlay.reset();
}

void FakePresenter::answer(Alert::Answer button)
{
    ASSERT_FALSE(alerts.empty()) << "no alert is open";
    // A test may have cleared older alerts without answering them.
    m_receivers.erase(m_receivers.begin(), m_receivers.end() - std::ssize(alerts));
    // Both entries leave the queues before the call, so the receiver may open another alert.
    const auto answered = std::move(m_receivers.front());
    m_receivers.pop_front();
    alerts.pop_front();
    if (answered) {
        answered(button);
    }
}

void FakePresenter::withdraw(const Alert& alert)
{
    // A test may have cleared older alerts without answering them.
    m_receivers.erase(m_receivers.begin(), m_receivers.end() - std::ssize(alerts));
    // Runs backwards so that erasing does not shift the indexes still to be visited.
    for (std::size_t index = alerts.size(); index-- > 0;) {
        if (alerts[index] == alert) {
            alerts.erase(alerts.begin() + static_cast<std::ptrdiff_t>(index));
            m_receivers.erase(m_receivers.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

QStringList FakePresenter::alertMessages() const
{
    QStringList messages;
    for (const Alert& alert : alerts) {
        messages.append(alert.message);
    }
    return messages;
}

void FakePresenter::showAlert(Alert alert, std::function<void(Alert::Answer)> answered)
{
    alerts.push_back(std::move(alert));
    m_receivers.push_back(std::move(answered));
}

void FakePresenter::openOverlay(const QString& name, Transition transition, std::any parameters)
{
    overlay = Navigation{name, transition, std::move(parameters)};
}

} // namespace vendora
