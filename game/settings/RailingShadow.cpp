/*
 * Passes the Railing list, the two buttons and the key to ShadowCasters, which does the switching
 * and storing; LoadSaves replays a stored choice through the same methods as the buttons.
 */
#include "game/settings/RailingShadow.h"

#include "game/settings/ShadowCasters.h"

void RailingShadow::LoadSaves() {
    const std::optional<bool> on = ShadowCasters::StoredChoice(saveKey);
    if (!on) return;
    if (*on)
        OnRailingShadow();
    else
        OffRailingShadow();
}

void RailingShadow::OnRailingShadow() {
    ShadowCasters::Choose(true, Railing, enabled, RailingShadowOn, RailingShadowOff, saveKey);
}

void RailingShadow::OffRailingShadow() {
    ShadowCasters::Choose(false, Railing, enabled, RailingShadowOn, RailingShadowOff, saveKey);
}
