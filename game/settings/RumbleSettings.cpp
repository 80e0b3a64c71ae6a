/*
 * Keeps the choice in the preferences alone, so On reads it afresh at each call; LoadSaves moves
 * the markers through the button methods, which rewrite any nonzero value as 1.
 */
#include "game/settings/RumbleSettings.h"

#include "engine/prefs/Prefs.h"
#include "game/settings/OptionMarkers.h"

bool RumbleSettings::On() {
    return Prefs::GetInt(kSaveKey, 0) == 0;
}

void RumbleSettings::LoadSaves() {
    if (On())
        EnableRumble();
    else
        DisableRumble();
}

void RumbleSettings::EnableRumble() {
    OptionMarkers::Select(RumbleOn, {RumbleOff});
    Prefs::SetInt(kSaveKey, 0);
}

void RumbleSettings::DisableRumble() {
    OptionMarkers::Select(RumbleOff, {RumbleOn});
    Prefs::SetInt(kSaveKey, 1);
}
