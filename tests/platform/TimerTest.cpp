// TTimer: ticks on its own from creation, or only when a test ticks it; and ticks inside a nested loop
// opened by its own tick.
#include "platform/Timer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace pellora {
namespace {

// Real ticks for the timers made while it lives.
class RealTicks {
public:
    RealTicks() { TTimer::SetManualTicks(false); }
    ~RealTicks() { TTimer::SetManualTicks(true); }
};

TEST(Timer, TicksEvery100MillisecondsFromItsCreationUnlessTicksAreManual) {
    {
        const RealTicks real;
        const TTimer timer(nullptr);
        EXPECT_TRUE(timer.IsRunning());
        EXPECT_EQ(timer.Interval(), std::chrono::milliseconds(100));
    }
    TTimer manual(nullptr);
    EXPECT_FALSE(manual.IsRunning());
    int ticks = 0;
    manual.OnTimer = [&] { ++ticks; };
    manual.Tick();
    manual.Tick();
    EXPECT_EQ(ticks, 2);
}

TEST(Timer, GoesOnTickingInsideANestedLoopOpenedByItsOwnTick) {
    const RealTicks real;
    TTimer timer(nullptr);
    timer.SetInterval(std::chrono::milliseconds(0));
    QEventLoop nested;
    bool timedOut = false;
    // Only there so that a broken timer fails the test instead of hanging it.
    QTimer::singleShot(std::chrono::seconds(10), &nested, [&] {
        timedOut = true;
        nested.quit();
    });
    int ticks = 0;
    timer.OnTimer = [&] {
        ++ticks;
        if (ticks == 1) {
            nested.exec();
        } else if (ticks == 4) {
            nested.quit();
        }
    };
    while (ticks == 0) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    EXPECT_FALSE(timedOut);
    EXPECT_GE(ticks, 4);
}

} // namespace
} // namespace pellora
