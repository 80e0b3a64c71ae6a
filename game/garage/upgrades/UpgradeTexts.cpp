/*
 * Splits minutes into days, hours and minutes and leaves out leading units that are zero.
 */
#include "game/garage/upgrades/UpgradeTexts.h"

#include <fmt/format.h>
#include <cmath>

namespace UpgradeTexts {
std::string DurationEstimate(float minutes) {
    const int c = static_cast<int>(minutes);
    // Holds the minutes left within the day, not hours: 1500 minutes leave 60, which prints as "1d
    // 1h 0m".
    const int h = static_cast<int>(std::fmod(minutes, 1440.0f));
    if (c >= 1440) return fmt::format("Est: {}d {}h {}m", c / 1440, h / 60, c % 60);
    if (h >= 60) return fmt::format("Est: {}h {}m", h / 60, c % 60);
    return fmt::format("Est: {}m", c % 60);
}

std::string Countdown(int m) {
    if (m >= 1440) return fmt::format("Time left: {}d {}h {}m", m / 1440, (m % 1440) / 60, m % 60);
    if (m % 1440 >= 60) return fmt::format("Time left: {}h {}m", (m % 1440) / 60, m % 60);
    return fmt::format("Time left: {}m", m);
}
}  // namespace UpgradeTexts
