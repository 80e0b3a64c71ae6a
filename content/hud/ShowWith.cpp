/*
 * Copies one object's own active flag onto another each late update.
 */
#include "content/hud/ShowWith.h"

#include "engine/core/GameObject.h"

void ShowWith::LateUpdate() {
    if (!target || !follow) return;
    const bool shown = follow->activeSelf();
    if (target->activeSelf() != shown) target->SetActive(shown);
}
