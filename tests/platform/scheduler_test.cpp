/*
 * Checks on a live event loop that a timer ends with its owner or handle, and that a repeating one
 * may destroy itself from inside its own callback.
 */
#include "platform/literals.h"
#include "platform/time/scheduler.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vendora {
namespace {

TEST(SchedulerTest, ATimerEndsWithItsOwnerAndMayEndItself)
{
    EventLoopScheduler scheduler;
    int strays = 0;
    {
        QObject owner;
        scheduler.after(0ms, &owner, [&] { ++strays; });
        const auto dropped = scheduler.once(0ms, [&] { ++strays; });
    }
    int ticks = 0;
    std::unique_ptr<Timer> timer = scheduler.every(1ms, [&] {
        if (ticks == 2) {
            timer.reset();
        }
        // Still uses a capture after the reset.
        ++ticks;
    });

    EXPECT_TRUE(QTest::qWaitFor([&] { return !timer; }));
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(strays, 0);
}

} // namespace
} // namespace vendora
