#pragma once
// The land around a level's track: once the generator has laid the pieces, a low-poly terrain
// is built under and around them, flat a little below the road near the track and rising into
// hills with the distance from it, so the track runs through a landscape instead of floating.
// The land is solid ground that the car can drive on.
#include "engine/core/Behaviour.h"

class LevelGround : public Behaviour {
public:
    /// Half the side of the square of land, beyond the track's own extent, in metres.
    float margin = 450.0f;
    /// Side of one terrain cell.
    float cell = 24.0f;
    /// How far the flat land lies under the nearest road point.
    float drop = 0.6f;
    /// Distance from the track at which hills start, and where they reach full height.
    float flatReach = 45.0f;
    float hillReach = 220.0f;
    float hillHeight = 38.0f;

protected:
    void Update() override;

private:
    bool built_ = false;
};
