#pragma once
// A decoration set: shows a random selection of its items each time its track piece starts.
#include <vector>

#include "engine/core/Behaviour.h"

class GameObject;

class RandomEnabler : public Behaviour {
public:
    std::vector<Ref<GameObject>> Items;
    int minToEnable = 4;
    /// Excluded upper bound of the draw.
    int maxToEnable = 1;
    int ToEnable = 0;

    /// Hides every item, draws `ToEnable`, then shows that many random picks (repeats allowed).
    void SetUp();

protected:
    void Start() override;
};
