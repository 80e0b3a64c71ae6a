#include "content/hud/StepAside.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void StepAside::LateUpdate() {
    if (!card) return;
    const bool covered = std::any_of(over.begin(), over.end(),
                                     [](const Ref<GameObject>& g) { return g && g->activeInHierarchy(); });
    if (card->activeSelf() == covered) card->SetActive(!covered);
}
