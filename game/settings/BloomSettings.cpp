/*
 * Marks the chosen bloom option, sets the effect's flag and stores the choice, whether picked or
 * loaded.
 */
#include "game/settings/BloomSettings.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/PostEffect.h"
#include "game/settings/OptionMarkers.h"

void BloomSettings::LoadSaves() {
    // With nothing stored, bloom goes off; a stored 5 turns it on and is rewritten as 1.
    if (Prefs::GetInt(saveKey, 0) != 0)
        ChangeToBloomOn();
    else
        ChangeToBloomOff();
}

void BloomSettings::ChangeToBloomOn() {
    OptionMarkers::Select(BloomOn, {BloomOff});
    if (_pp) _pp->bloom = true;
    Prefs::SetInt(saveKey, 1);
}

void BloomSettings::ChangeToBloomOff() {
    OptionMarkers::Select(BloomOff, {BloomOn});
    if (_pp) _pp->bloom = false;
    Prefs::SetInt(saveKey, 0);
}
