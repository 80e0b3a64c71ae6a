// The duration texts and the minutes-to-diamonds price.
#include <gtest/gtest.h>

#include "game/garage/upgrades/GemUsageSystem.h"
#include "game/garage/upgrades/UpgradeTexts.h"

namespace {
// Fractions of a minute are cut off, not rounded: 59.9 gives 59m. 2950 minutes are two days (2880)
// plus 70 minutes, so 2d 1h 10m.
TEST(UpgradeTexts, DurationEstimates) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "Est: 0m"},          {5.0f, "Est: 5m"},          {59.9f, "Est: 59m"},
        {60.0f, "Est: 1h 0m"},      {90.0f, "Est: 1h 30m"},     {62.7f, "Est: 1h 2m"},
        {1440.0f, "Est: 1d 0h 0m"}, {1500.0f, "Est: 1d 1h 0m"}, {2950.0f, "Est: 2d 1h 10m"},
    };
    for (auto [minutes, text] : cases) EXPECT_EQ(UpgradeTexts::DurationEstimate(minutes), text) << minutes;
}

// Lower units stay visible at zero once a higher one appears, as in 1h 0m at 60 and 1d 0h 0m at
// 1440.
TEST(UpgradeTexts, Countdowns) {
    const std::pair<int, const char*> cases[] = {
        {1, "Time left: 1m"},         {59, "Time left: 59m"},        {60, "Time left: 1h 0m"},
        {1439, "Time left: 23h 59m"}, {1440, "Time left: 1d 0h 0m"}, {3000, "Time left: 2d 2h 0m"},
    };
    for (auto [minutes, text] : cases) EXPECT_EQ(UpgradeTexts::Countdown(minutes), text) << minutes;
}

// Whole-number halving drops the remainder, so 5 minutes cost 2; zero and negative times are
// raised to 1.
TEST(GemUsageSystem, HalfADiamondPerMinuteAndAtLeastOne) {
    const std::pair<int, int> cases[] = {{-30, 1}, {0, 1}, {1, 1},    {3, 1},
                                         {4, 2},   {5, 2}, {100, 50}, {1440, 720}};
    for (auto [minutes, diamonds] : cases)
        EXPECT_EQ(GemUsageSystem::ConvertTimeToAmount(minutes), diamonds) << minutes;
}
}  // namespace
