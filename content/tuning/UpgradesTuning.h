#pragma once
// The garage's upgrade economy. A run of the first levels pays about $500-2500, so the first
// step of a track costs two or three runs; a whole car (four tracks to level 7) costs about
// $480,000 and 36 hours of timers per track, some days of play. Effects scale each car's own
// tuning, so level 1 drives exactly as the car is tuned.
#include "engine/math/Color.h"

class CarUpgradeSystem;
struct CarTuning;

namespace UpgradesTuning {
/// Repair: money and minutes per missing percent of health (a wreck: $1,200 and an hour).
inline constexpr float kRepairPerPercentCost = 12.0f;
inline constexpr float kRepairPerPercentTime = 0.6f;

inline constexpr Color kAffordable = Color::Hex(0x7ee08a);
inline constexpr Color kDefault = Color::Hex(0xffffff);
inline constexpr Color kShortage = Color::Hex(0xff5a4f);

/// Fills the four level tables and the repair prices of a car's coordinator.
void Apply(CarUpgradeSystem& system, const CarTuning& car, int carIndex);
}  // namespace UpgradesTuning
