/*
 * Derives the whole state of the control choice, three panels, three markers and the stored value,
 * from one option number in Choose, so that they stay in agreement.
 */
#include "game/settings/ControlSettings.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "game/settings/OptionMarkers.h"

namespace {
// These numbers are what is stored, so renumbering them would change the meaning of existing
// saves.
enum Option { kArrowSmooth = 0, kSteer = 1, kArrowSnap = 2 };

void SetActive(const Ref<GameObject>& panel, bool active) {
    if (panel) panel->SetActive(active);
}

// The arrow buttons carry an icon before their marker.
constexpr int kArrowMarkerChild = 2;
}  // namespace

void ControlSettings::LoadSaves() {
    // A missing key reads as 0 and selects the smooth arrows; an unknown value is also left in
    // storage as it is.
    switch (Prefs::GetInt(saveKey, 0)) {
        case kArrowSmooth:
            ChangeToArrowSmooth();
            break;
        case kSteer:
            ChnageToSteer();
            break;
        case kArrowSnap:
            ChangeToArrowSnap();
            break;
        default:
            break;
    }
}

void ControlSettings::ChnageToSteer() {
    Choose(kSteer);
}

void ControlSettings::ChangeToArrowSmooth() {
    Choose(kArrowSmooth);
}

void ControlSettings::ChangeToArrowSnap() {
    Choose(kArrowSnap);
}

void ControlSettings::Choose(int option) {
    SetActive(ArrowSmoothUI, option == kArrowSmooth);
    SetActive(SteerUI, option == kSteer);
    SetActive(ArrowSnapUI, option == kArrowSnap);
    // The arrow markers sit at child index 2, while the wheel's button relies on the default index
    // of Show.
    OptionMarkers::Show(ArrowSmooth, option == kArrowSmooth, kArrowMarkerChild);
    OptionMarkers::Show(Steer, option == kSteer);
    OptionMarkers::Show(ArrowSnap, option == kArrowSnap, kArrowMarkerChild);
    Prefs::SetInt(saveKey, option);
}
