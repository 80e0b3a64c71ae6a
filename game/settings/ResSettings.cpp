/*
 * Sets the global texture limit and stores the choice in one step; LoadSaves goes through the same
 * two methods, so a missing key selects half, and any nonzero value selects full and is rewritten
 * as 1.
 */
#include "game/settings/ResSettings.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/QualitySettings.h"
#include "game/settings/OptionMarkers.h"

void ResSettings::LoadSaves() {
    if (Prefs::GetInt(saveKey, 0) == 0)
        ChangeToHalfRes();
    else
        ChangeToFullRes();
}

void ResSettings::ChangeToHalfRes() {
    OptionMarkers::Select(ResHalf, {ResFull});
    QualitySettings::masterTextureLimit = 1;
    Prefs::SetInt(saveKey, 0);
}

void ResSettings::ChangeToFullRes() {
    OptionMarkers::Select(ResFull, {ResHalf});
    QualitySettings::masterTextureLimit = 0;
    Prefs::SetInt(saveKey, 1);
}
