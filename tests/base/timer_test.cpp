/*
 * Times real sleeps with a single timer and with a stack of pushed start times. The lower bounds
 * sit just under the time slept, and upper bounds are loose or absent, since a sleep may overrun.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/timer.h"

namespace {

TEST(Timer, MeasuresWallClockMilliseconds)
{
    TTimer timer;
    timer.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double elapsed = timer.getElapsedMS();
    EXPECT_GE(elapsed, 19.0);
    EXPECT_LT(elapsed, 5000.0);
    timer.reset();
    // Back at the epoch: the elapsed time is now the whole time since 1970.
    EXPECT_GT(timer.getElapsedMS(), 1e12);
}

TEST(TimerStack, PopsMeasureFromTheirOwnPush)
{
    EXPECT_EQ(popTimer(), 0.0);  // empty stack
    pushTimer();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    pushTimer();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double inner = popTimer();
    const double outer = popTimer();
    EXPECT_GE(inner, 4.0);
    EXPECT_GE(outer, 34.0);
    // The outer span holds both sleeps, about 35 ms against 5.
    EXPECT_GT(outer, inner + 25.0);
    EXPECT_EQ(popTimer(), 0.0);
}

}  // namespace
