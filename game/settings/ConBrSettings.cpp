/*
 * Sets the brightness-contrast flag, the markers and the stored value as one step, which loading
 * repeats.
 */
#include "game/settings/ConBrSettings.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/PostEffect.h"
#include "game/settings/OptionMarkers.h"

void ConBrSettings::LoadSaves() {
    // Nothing stored means on; any non-zero value means off and is rewritten as 1.
    if (Prefs::GetInt(saveKey, 0) == 0)
        EnableCB();
    else
        DisableCB();
}

void ConBrSettings::EnableCB() {
    OptionMarkers::Select(CBOn, {CBOff});
    if (_pp) _pp->brightnessContrast = true;
    Prefs::SetInt(saveKey, 0);
}

void ConBrSettings::DisableCB() {
    OptionMarkers::Select(CBOff, {CBOn});
    if (_pp) _pp->brightnessContrast = false;
    Prefs::SetInt(saveKey, 1);
}
