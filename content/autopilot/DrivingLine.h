#pragma once
// The track's centre line in world space, joined piece after piece in placing order, with the
// distance along it: where the car is on it, what lies ahead, and where the jumps are.
#include <vector>

#include "engine/math/Math.h"

class DrivingLine {
public:
    /// Gathers the centre lines of the active scene's track pieces.
    static DrivingLine FromScene();
    explicit DrivingLine(std::vector<Vector3> points = {}, std::vector<bool> jump = {});

    bool empty() const { return points_.size() < 2; }
    float length() const { return distance_.empty() ? 0.0f : distance_.back(); }

    /// The distance along the line of the point nearest to `position`, searched a little behind
    /// and ahead of `near` (a distance found before), so a line that passes under itself is not
    /// confused with the stretch the car is on.
    float Locate(const Vector3& position, float near) const;
    Vector3 PointAt(float distance) const;
    bool JumpWithin(float from, float span) const;

private:
    size_t SegmentAt(float distance) const;

    std::vector<Vector3> points_;
    std::vector<bool> jump_;
    std::vector<float> distance_;
};
