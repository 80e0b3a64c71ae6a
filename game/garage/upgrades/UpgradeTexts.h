#pragma once
// The duration texts of the upgrade and repair panels.
#include <string>

namespace UpgradeTexts {
/// "Est: 1d 1h 0m", "Est: 1h 30m" or "Est: 5m" for a duration in minutes.
std::string DurationEstimate(float minutes);
/// "Time left: 1d 2h 3m", "Time left: 1h 5m" or "Time left: 7m".
std::string Countdown(int minutes);
}  // namespace UpgradeTexts
