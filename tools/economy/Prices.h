#pragma once
// The shop's prices as the game's tuning sets them: every upgrade step of both cars, the second
// car and the repair.
#include <nlohmann/json.hpp>

namespace Prices {
/// {"cars": [{"name", "health_key", "tracks": {"engine": [cost of level 1..7], ...}}],
///  "second_car": {"money", "diamonds"}, "repair_per_percent"}
nlohmann::json Json();
}  // namespace Prices
