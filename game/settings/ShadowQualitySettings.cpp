/*
 * Maps an option number to a shadow resolution and distance in the global quality settings. The
 * buttons and LoadSaves meet in Choose, which uses the number for both the level table and the
 * button array, so their orders must match. Option 1 marks ShadowMidQ and sets Medium and 65.
 */
#include "game/settings/ShadowQualitySettings.h"

#include <iterator>

#include "engine/prefs/Prefs.h"
#include "engine/render/QualitySettings.h"
#include "game/settings/OptionMarkers.h"

namespace {
struct Level {
    ShadowResolution resolution;
    float distance;
};
// Indexed by the stored option: low, medium, high.
constexpr Level kLevels[] = {
    {ShadowResolution::Low, 55.0f}, {ShadowResolution::Medium, 65.0f}, {ShadowResolution::High, 75.0f}};
// Also bounds the loop over the buttons in Choose, so a new level needs a new button there.
constexpr int kLevelCount = static_cast<int>(std::size(kLevels));
}  // namespace

void ShadowQualitySettings::LoadSaves() {
    const int stored = Prefs::GetInt(saveKey, 0);
    // Checked here because Choose indexes the table directly: a stored 3 would read past its end.
    if (stored >= 0 && stored < kLevelCount) Choose(stored);
}

void ShadowQualitySettings::SetLowQShadow() {
    Choose(0);
}

void ShadowQualitySettings::SetMidQShadow() {
    Choose(1);
}

void ShadowQualitySettings::SetHighQShadow() {
    Choose(2);
}

void ShadowQualitySettings::Choose(int option) {
    const Ref<Button> buttons[] = {ShadowLowQ, ShadowMidQ, ShadowHighQ};
    for (int i = 0; i < kLevelCount; ++i) OptionMarkers::Show(buttons[i], i == option);
    QualitySettings::shadowResolution = kLevels[option].resolution;
    QualitySettings::shadowDistance = kLevels[option].distance;
    Prefs::SetInt(saveKey, option);
}
