// Virtual time drives timers in order, so timing behaviour is tested without sleeping.

#include "platform/clock/virtual_clock.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <QStringList>

using brenkolt::platform::VirtualClock;

TEST(VirtualClockTest, TimersAndSingleShotsFireInTimeOrder)
{
    VirtualClock clock;
    QStringList log;
    auto repeating = clock.createTimer();
    repeating->setInterval(250);
    repeating->setCallback([&] { log << QStringLiteral("r%1").arg(clock.nowMs()); });
    repeating->start();
    auto once = clock.createTimer();
    once->setInterval(500);
    once->setSingleShot(true);
    once->setCallback([&] { log << QStringLiteral("o%1").arg(clock.nowMs()); });
    once->start();
    clock.singleShot(600, [&] { log << QStringLiteral("s%1").arg(clock.nowMs()); });

    clock.advance(1000);

    // At 500 the single shot was armed before the repeating timer re-armed.
    EXPECT_EQ(log, QStringList({"r250", "o500", "r500", "s600", "r750", "r1000"}));
    EXPECT_FALSE(once->isActive());
    EXPECT_TRUE(repeating->isActive());
    EXPECT_EQ(clock.nowMs(), 1000);
}

TEST(VirtualClockTest, StopRestartAndDestroyCancelPendingTicks)
{
    VirtualClock clock;
    int ticks = 0;
    {
        auto t = clock.createTimer();
        t->setInterval(100);
        t->setCallback([&] { ++ticks; });
        t->start();
        clock.advance(50);
        t->start(); // a restart counts the interval anew
        clock.advance(60);
        EXPECT_EQ(ticks, 0);
        clock.advance(40);
        EXPECT_EQ(ticks, 1);
        t->stop();
        clock.advance(500);
        EXPECT_EQ(ticks, 1);
        t->start();
    }
    clock.advance(500); // destroyed while active: nothing fires
    EXPECT_EQ(ticks, 1);
}

TEST(VirtualClockTest, SleepMovesTimeWithoutFiringTimers)
{
    VirtualClock clock;
    int ticks = 0;
    auto t = clock.createTimer();
    t->setInterval(10);
    t->setCallback([&] { ++ticks; });
    t->start();
    clock.sleepMs(100);
    EXPECT_EQ(clock.nowMs(), 100);
    EXPECT_EQ(ticks, 0);
    clock.advance(0); // overdue ticks run once time is advanced
    EXPECT_GE(ticks, 1);
}
