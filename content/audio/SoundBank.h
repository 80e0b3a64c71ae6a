#pragma once
// The game's sounds, synthesized in code: engine and tyre loops, hits, pickups, chimes and menu
// clicks. Scenes look clips up by the names below. A clip's samples are made when a device first
// plays it, or ahead of that on a thread of their own; a run without sound never makes them.
#include <map>
#include <mutex>
#include <string>
#include <thread>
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
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    /// The clip of that name; null, logged, for a name the bank does not have.
    AudioClipPtr Clip(const std::string& name) const;
    std::vector<std::string> names() const;
    /// Starts making every clip's samples on a thread of its own (once), so that a device plays
    /// each from its first use without waiting for it.
    void RenderAhead() const;

private:
    SoundBank();

    std::map<std::string, AudioClipPtr> clips_;
    mutable std::once_flag aheadStarted_;
    mutable std::jthread ahead_;
};
