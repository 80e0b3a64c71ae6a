#pragma once
// A track piece's centre line, for drivers that follow the track (the autopilot): points in the
// piece's own axes from its start to its attachment point.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class TrackCentreLine : public Component {
public:
    std::vector<Vector3> points;
    /// Per point: the stretch that ends there is part of a jump (keep straight and fast).
    std::vector<bool> jump;
    float halfWidth = 0.0f;
};
