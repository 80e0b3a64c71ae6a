#include "game/settings/ControlSettings.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"

namespace {
enum Option { kArrowSmooth = 0, kSteer = 1, kArrowSnap = 2 };

void SetActive(const Ref<GameObject>& panel, bool active) {
    if (panel) panel->SetActive(active);
}

// The marker that lights up on the chosen option's button: child 1, or child 2 on the arrows.
void ShowMarker(const Ref<Button>& button, int childIndex, bool shown) {
    if (!button) return;
    GameObject& owner = button->gameObject();
    if (childIndex < owner.childCount()) owner.GetChild(childIndex)->SetActive(shown);
}
}  // namespace

void ControlSettings::LoadSaves() {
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
    ShowMarker(ArrowSmooth, 2, option == kArrowSmooth);
    ShowMarker(Steer, 1, option == kSteer);
    ShowMarker(ArrowSnap, 2, option == kArrowSnap);
    Prefs::SetInt(saveKey, option);
}
