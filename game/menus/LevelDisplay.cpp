/*
 * Sets a level entry's lock overlay, button and star slider from the stored settings. Load finds
 * the widgets through the overlay's parent, then applies the lock flag and the stars.
 */
#include "game/menus/LevelDisplay.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace {
const std::string kFirstLevelStars = "_star_count_Lv.1";
}

void LevelDisplay::Load() {
    // Stopping here without an overlay is what lets Lock and Unlock use LockedUI unchecked.
    GameObject* entry = LockedUI ? LockedUI->parentObject() : nullptr;
    if (!entry) {
        Debug::LogWarning("Level display " + saveKey + " has no lock overlay under a level button");
        return;
    }
    Btn = entry->GetComponent<Button>();
    StarSlider = entry->childCount() > 1 ? entry->GetChild(1)->GetComponent<Slider>() : nullptr;

    const int flag = Prefs::GetInt(saveKey, 0);
    if (flag == 1) Unlock();
    if (flag == 0) Lock();
    // Runs after the stored flag so that it overrides a 0, the default when nothing is stored.
    if (starSaveKey == kFirstLevelStars) Unlock();
    if (StarSlider) StarSlider->SetValue(Prefs::GetFloat(starSaveKey, 0.0f));
}

void LevelDisplay::Unlock() {
    LockedUI->SetActive(false);
    if (Btn) Btn->interactable = true;
}

void LevelDisplay::Lock() {
    LockedUI->SetActive(true);
    if (Btn) Btn->interactable = false;
}
