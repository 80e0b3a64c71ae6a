/*
 * Lights the marker child of a chosen button and clears those of the others.
 */
#include "game/settings/OptionMarkers.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void OptionMarkers::Show(const Ref<Button>& button, bool shown, int childIndex) {
    if (!button) return;
    GameObject& owner = button->gameObject();
    // A button with too few children is skipped: index 2 needs at least three.
    if (childIndex < owner.childCount()) owner.GetChild(childIndex)->SetActive(shown);
}

void OptionMarkers::Select(const Ref<Button>& chosen, std::initializer_list<Ref<Button>> others) {
    for (const Ref<Button>& other : others) Show(other, false);
    // Shown last, so the chosen button stays lit even if it is also among the others.
    Show(chosen, true);
}
