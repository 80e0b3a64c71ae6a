/*
 * Hides all items at start, then switches on a randomly drawn number of picks.
 */
#include "game/run/RandomEnabler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/util/Random.h"

void RandomEnabler::Start() {
    SetUp();
}

void RandomEnabler::SetUp() {
    for (const Ref<GameObject>& item : Items)
        if (item) item->SetActive(false);
    // With bounds 2 and 5 this draws 2, 3 or 4. Repeated picks can leave fewer items showing than
    // drawn.
    ToEnable = Random::Range(minToEnable, maxToEnable);
    if (ToEnable < 1) return;
    if (Items.empty()) {
        Debug::LogWarning("RandomEnabler on " + name() + " has no items to enable");
        return;
    }
    for (int i = 0; i < ToEnable; ++i) {
        const Ref<GameObject>& pick =
            Items[static_cast<size_t>(Random::Range(0, static_cast<int>(Items.size())))];
        if (pick) pick->SetActive(true);
    }
}
