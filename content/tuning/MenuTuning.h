#pragma once
// The garage menus: play-mode prices, price colours and the loading panel's promotional pictures.
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace MenuTuning {
/// A few runs of drifting pay this many diamonds.
inline constexpr int kInfiniteModeDiamonds = 60;
inline const std::string kInfiniteModeName = "Infinite";
inline const std::string kLevelsModeName = "Levels";

inline constexpr Color kPriceAffordable = Color::Hex(0xffffff);
inline constexpr Color kPriceShortage = Color::Hex(0xff5a4f);

struct Promo {
    std::string title;
    std::string link;
    Color color;
};
inline const std::vector<Promo> kLoadingPromos{
    {"Drift longer, earn more: every combo threshold pays a diamond", "https://sideslip.example/drifting",
     Color::Hex(0x2471a3)},
    {"The coupe slides sooner and further. Waiting in the garage.", "https://sideslip.example/cars",
     Color::Hex(0xc0392b)},
    {"Spin in the air for stunt money", "https://sideslip.example/stunts", Color::Hex(0x7d3c98)},
};
}  // namespace MenuTuning
