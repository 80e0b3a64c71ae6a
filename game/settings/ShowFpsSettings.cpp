/*
 * Switches FpsObject, when one is set, together with the markers and the stored choice; LoadSaves
 * uses the button methods, so a missing key shows the display and stores 0.
 */
#include "game/settings/ShowFpsSettings.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "game/settings/OptionMarkers.h"

void ShowFpsSettings::LoadSaves() {
    if (Prefs::GetInt(saveKey, 0) == 0)
        ShowFps();
    else
        DontShowFps();
}

void ShowFpsSettings::ShowFps() {
    OptionMarkers::Select(ShowFpsBtn, {DontShowFpsBtn});
    if (FpsObject) FpsObject->SetActive(true);
    Prefs::SetInt(saveKey, 0);
}

void ShowFpsSettings::DontShowFps() {
    OptionMarkers::Select(DontShowFpsBtn, {ShowFpsBtn});
    if (FpsObject) FpsObject->SetActive(false);
    Prefs::SetInt(saveKey, 1);
}
