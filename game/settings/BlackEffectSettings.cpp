/*
 * Switches the vignette together with its markers; loading runs the same methods as choosing, so
 * it also writes the value back.
 */
#include "game/settings/BlackEffectSettings.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/PostEffect.h"
#include "game/settings/OptionMarkers.h"

void BlackEffectSettings::LoadSaves() {
    // A missing key reads as 0, which turns the vignette on.
    if (Prefs::GetInt(saveKey, 0) == 0)
        EnableBlackEffect();
    else
        DisableBlackEffect();
}

void BlackEffectSettings::EnableBlackEffect() {
    OptionMarkers::Select(BEOn, {BEOff});
    if (_pp) _pp->vignette = true;
    Prefs::SetInt(saveKey, 0);
}

void BlackEffectSettings::DisableBlackEffect() {
    OptionMarkers::Select(BEOff, {BEOn});
    if (_pp) _pp->vignette = false;
    Prefs::SetInt(saveKey, 1);
}
