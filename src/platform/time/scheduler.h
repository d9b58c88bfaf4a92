#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace vendora {

/// A running timer; destroying it, also from its own action, stops it.
class Timer {
public:
    virtual ~Timer() = default;
};

/// The only source of timers. Actions run on the app's thread.
class Scheduler {
public:
    using Duration = std::chrono::milliseconds;
    using Action = std::function<void()>;

    virtual ~Scheduler() = default;

    /// Runs `action` once after `delay`, unless `owner` has been destroyed by then.
    virtual void after(Duration delay, QObject* owner, Action action) = 0;

    /// Runs `action` once after `delay`, unless the timer has been dropped by then.
    [[nodiscard]] virtual std::unique_ptr<Timer> once(Duration delay, Action action) = 0;

    /// Runs `action` every `interval` for as long as the timer is kept.
    [[nodiscard]] virtual std::unique_ptr<Timer> every(Duration interval, Action action) = 0;
};

/// Timers of the Qt event loop.
class EventLoopScheduler final : public Scheduler {
public:
    void after(Duration delay, QObject* owner, Action action) override;
    std::unique_ptr<Timer> once(Duration delay, Action action) override;
    std::unique_ptr<Timer> every(Duration interval, Action action) override;
};

} // namespace vendora
