#pragma once
// A fit: how a piece places a successor made from the chunk template called `name`.
#include <string>

#include "engine/math/Math.h"

struct TrackSettings {
    std::string name = "Track 1";
    /// World offset added to the successor's position.
    Vector3 Pos{0.0f};
    /// Euler degrees of the successor's rotation relative to the placing piece.
    Vector3 Rotation{0.0f};
};
