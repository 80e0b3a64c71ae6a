#pragma once
// The play panel's economy: the second car's price and the gift. The coupe costs about ten to
// fifteen runs of the first levels plus a few days of drift diamonds; a gift comes every few
// hours and pays about one to three runs' money, or a day's diamonds.
#include <cstdint>

class PlayPanelManager;

namespace PlayPanelTuning {
inline constexpr int kSecondCarMoney = 25000;
inline constexpr int kSecondCarDiamonds = 50;

/// The gift shows this long into a garage visit (whole seconds, the top excluded).
inline constexpr float kGiftMinSeconds = 25.0f;
inline constexpr float kGiftMaxSeconds = 120.0f;
inline constexpr std::int64_t kGiftIntervalSeconds = 3 * 60 * 60;
inline constexpr int kGiftMinMoney = 1500;
inline constexpr int kGiftMaxMoney = 5000;
inline constexpr int kGiftMinDiamonds = 5;
inline constexpr int kGiftMaxDiamonds = 20;

/// The gift's timing and amounts, and the second car's buy record.
void Apply(PlayPanelManager& panel);
}  // namespace PlayPanelTuning
