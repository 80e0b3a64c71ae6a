#pragma once
/// A ribbon left behind a moving object: points recorded in the late update on game time while
/// emitting, each living `time` seconds. Switching emission off and on again starts a new piece,
/// so skid marks show gaps where the tyres gripped.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Curves.h"
#include "engine/math/Math.h"

enum class TrailAlignment {
    /// Turned to face the camera (a streak in the air).
    View,
    /// Lying flat across the object's up axis (marks on the ground).
    Ground,
};

struct TrailPoint {
    Vector3 position{0.0f};
    /// The object's up axis when the point was laid.
    Vector3 up{0.0f, 1.0f, 0.0f};
    /// Game time when the point was laid.
    double time = 0.0;
    /// The first point of a piece (emission started again).
    bool startsPiece = false;
};

class TrailRenderer : public Behaviour {
public:
    /// Seconds a point lives.
    float time = 5.0f;
    float startWidth = 0.3f;
    float endWidth = 0.3f;
    /// Distance the object moves before a new point is laid.
    float minVertexDistance = 0.1f;
    bool emitting = true;
    TrailAlignment alignment = TrailAlignment::View;
    /// From the newest point (0) to the oldest (1).
    Gradient colorGradient;

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const { return points_.at(static_cast<size_t>(index)).position; }
    const std::vector<TrailPoint>& points() const { return points_; }
    /// Whether the newest point follows the object (true while emitting).
    bool headFollows() const { return headLive_; }

protected:
    void LateUpdate() override;

private:
    std::vector<TrailPoint> points_;
    bool headLive_ = false;
};
