/*
 * Writes the choice to the global shadow setting and stores it; LoadSaves uses the button methods,
 * so a missing key enables shadows, while any nonzero value disables them and is rewritten as 1.
 */
#include "game/settings/ShadowSettings.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/QualitySettings.h"
#include "game/settings/OptionMarkers.h"

void ShadowSettings::LoadSaves() {
    if (Prefs::GetInt(saveKey, 0) == 0)
        EnableShadow();
    else
        DisableShadow();
}

void ShadowSettings::EnableShadow() {
    OptionMarkers::Select(ShadowOn, {ShadowOff});
    QualitySettings::shadows = ShadowQuality::All;
    Prefs::SetInt(saveKey, 0);
}

void ShadowSettings::DisableShadow() {
    OptionMarkers::Select(ShadowOff, {ShadowOn});
    QualitySettings::shadows = ShadowQuality::Disable;
    Prefs::SetInt(saveKey, 1);
}
