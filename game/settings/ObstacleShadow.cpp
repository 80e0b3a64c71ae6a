/*
 * Both choices pass the same list, buttons and key to ShadowCasters and differ only in the flag.
 */
#include "game/settings/ObstacleShadow.h"

#include "game/settings/ShadowCasters.h"

void ObstacleShadow::LoadSaves() {
    const std::optional<bool> on = ShadowCasters::StoredChoice(saveKey);
    // This tests whether a choice exists, not its value, so a stored off still reaches
    // OffObstacleShadow.
    if (!on) return;
    if (*on)
        OnObstacleShadow();
    else
        OffObstacleShadow();
}

void ObstacleShadow::OnObstacleShadow() {
    ShadowCasters::Choose(true, Obstacles, enabled, ObstacleShadowOn, ObstacleShadowOff, saveKey);
}

void ObstacleShadow::OffObstacleShadow() {
    ShadowCasters::Choose(false, Obstacles, enabled, ObstacleShadowOn, ObstacleShadowOff, saveKey);
}
