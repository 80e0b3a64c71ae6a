/*
 * Pins the clock to a chosen second and moves it by hand, then returns it to system time, where an
 * advance shifts the running clock until UseSystem drops it.
 */
#include "engine/util/DeviceClock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {
TEST(DeviceClockTest, AFrozenClockMovesOnlyWhenTold) {
    DeviceClock::Set(1'700'000'000);
    EXPECT_EQ(DeviceClock::UtcNowSeconds(), 1'700'000'000);
    DeviceClock::Advance(90);
    DeviceClock::Advance(-30);
    EXPECT_EQ(DeviceClock::UtcNowSeconds(), 1'700'000'060);

    DeviceClock::UseSystem();
    // The two clocks are read one after the other, so a second may turn in between.
    EXPECT_NEAR(static_cast<double>(DeviceClock::UtcNowSeconds()), static_cast<double>(std::time(nullptr)),
                2.0);
    DeviceClock::Advance(3600);
    EXPECT_NEAR(static_cast<double>(DeviceClock::UtcNowSeconds()),
                static_cast<double>(std::time(nullptr) + 3600), 2.0);
    DeviceClock::UseSystem();
}
}  // namespace
