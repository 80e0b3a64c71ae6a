/*
 * Sets the global frame-rate target along with the markers; what is stored is a 0 or 1 flag, not
 * the rate.
 */
#include "game/settings/FpsSettings.h"

#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "game/settings/OptionMarkers.h"

void FpsSettings::LoadSaves() {
    // Without a stored choice the target is 30.
    if (Prefs::GetInt(saveKey, 0) == 0)
        ChangeTo30Fps();
    else
        ChangeTo60Fps();
}

void FpsSettings::ChangeTo30Fps() {
    OptionMarkers::Select(Fps30, {Fps60});
    Screen::targetFrameRate = 30;
    Prefs::SetInt(saveKey, 0);
}

void FpsSettings::ChangeTo60Fps() {
    OptionMarkers::Select(Fps60, {Fps30});
    Screen::targetFrameRate = 60;
    Prefs::SetInt(saveKey, 1);
}
