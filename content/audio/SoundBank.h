#pragma once
// The game's sounds, synthesized in code when first asked for: engine and tyre loops, hits,
// pickups, chimes and menu clicks. Scenes look clips up by the names below.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Sounds {
inline constexpr const char* kEngine = "Engine";          // loops
inline constexpr const char* kTyreSqueal = "TyreSqueal";  // loops
inline constexpr const char* kHitThump = "HitThump";
inline constexpr const char* kHitClank = "HitClank";
inline constexpr const char* kHitCrunch = "HitCrunch";
inline constexpr const char* kCoin = "Coin";
inline constexpr const char* kDiamond = "Diamond";
inline constexpr const char* kCombo = "Combo";
inline constexpr const char* kStar1 = "Star1";
inline constexpr const char* kStar2 = "Star2";
inline constexpr const char* kStar3 = "Star3";
inline constexpr const char* kClick = "Click";
inline constexpr const char* kCashRegister = "CashRegister";
}  // namespace Sounds

class SoundBank {
public:
    /// The bank of this run, made on first use.
    static const SoundBank& Get();
    static SoundBank Synthesize();

    /// The clip of that name; null, logged, for a name the bank does not have.
    AudioClipPtr Clip(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, AudioClipPtr> clips_;
};
