#pragma once
// Hides `card` while any of the panels in `over` is shown (by whoever drives them) and shows it
// again once none is: a card that another takes the place of, so that one card stands on the
// screen at a time and none cuts across another.
#include <vector>

#include "engine/core/Behaviour.h"

class GameObject;

class StepAside : public Behaviour {
public:
    Ref<GameObject> card;
    std::vector<Ref<GameObject>> over;

protected:
    void LateUpdate() override;
};
