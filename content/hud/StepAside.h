#pragma once
// Hides `card` while any of the panels in `over` is shown (by whoever drives them) and shows it
// again once none is: a card that another takes the place of, so that one card stands on the
// screen at a time and none cuts across another. The dim of the card's panel goes with it, so the
// screen is dimmed once, by the panel on top, and no darker than under any other panel.
#include <vector>

#include "engine/core/Behaviour.h"

class GameObject;
class Graphic;

class StepAside : public Behaviour {
public:
    Ref<GameObject> card;
    /// Optional: the full-screen dim of the card's panel.
    Ref<Graphic> dim;
    std::vector<Ref<GameObject>> over;

    /// On `host`, for a modal panel: its card is its child 0, its dim its own image.
    static StepAside& ForPanel(GameObject& host, GameObject& panel, std::vector<Ref<GameObject>> over);

protected:
    void LateUpdate() override;
};
