/*
 * Each late update sets a card and its dim to the opposite of whether a covering panel is active
 * in the hierarchy, so closing that panel brings both back.
 */
#include "content/hud/StepAside.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

StepAside& StepAside::ForPanel(GameObject& host, GameObject& panel, std::vector<Ref<GameObject>> over) {
    StepAside& s = host.AddComponent<StepAside>();
    s.card = panel.GetChild(0);
    s.dim = panel.GetComponent<Image>();
    s.over = std::move(over);
    return s;
}

void StepAside::LateUpdate() {
    if (!card) return;
    const bool covered = std::any_of(over.begin(), over.end(),
                                     [](const Ref<GameObject>& g) { return g && g->activeInHierarchy(); });
    if (card->activeSelf() == covered) card->SetActive(!covered);
    // Only the image is switched off, because its object is the panel itself.
    if (dim && dim->enabled() == covered) dim->SetEnabled(!covered);
}
