/*
 * Enables one of two follower cameras and keeps the markers and the stored value in step.
 */
#include "game/settings/CameraSettings.h"

#include "engine/core/Behaviour.h"
#include "engine/prefs/Prefs.h"
#include "game/settings/OptionMarkers.h"

void CameraSettings::LoadSaves() {
    // A missing key or any value but 1 gives the chase camera.
    if (Prefs::GetInt(saveKey, 0) == 1)
        ChangeToClassic();
    else
        ChangeToChase();
}

void CameraSettings::ChangeToChase() {
    OptionMarkers::Select(Chase, {Classic});
    // The other follower goes off first, so the switch itself never has both enabled.
    if (ClassicCamera) ClassicCamera->SetEnabled(false);
    if (ChaseCamera) ChaseCamera->SetEnabled(true);
    Prefs::SetInt(saveKey, 0);
}

void CameraSettings::ChangeToClassic() {
    OptionMarkers::Select(Classic, {Chase});
    if (ChaseCamera) ChaseCamera->SetEnabled(false);
    if (ClassicCamera) ClassicCamera->SetEnabled(true);
    Prefs::SetInt(saveKey, 1);
}
