/*
 * Joins the track pieces' points into one world-space polyline and answers questions by distance
 * along it. The constructor builds running distances parallel to the points, and SegmentAt turns a
 * distance into a segment for the three queries. Segment i runs from point i - 1 to point i, and
 * jump_[i] belongs to that segment.
 */
#include "content/autopilot/DrivingLine.h"

#include <algorithm>
#include <cmath>

#include "content/track/TrackCentreLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {
constexpr float kSearchBehind = 10.0f;
constexpr float kSearchAhead = 40.0f;
}  // namespace

DrivingLine DrivingLine::FromScene() {
    std::vector<Vector3> points;
    std::vector<bool> jump;
    // Pieces are joined in the order the search returns them, so the line relies on that being the
    // placing order.
    for (TrackCentreLine* line : FindObjectsOfType<TrackCentreLine>()) {
        const Transform& piece = line->transform();
        for (size_t i = 0; i < line->points.size(); ++i) {
            const Vector3 p = piece.TransformPoint(line->points[i]);
            // A piece starts where the one before it ends.
            if (!points.empty() && glm::distance(points.back(), p) < 0.01f) continue;
            points.push_back(p);
            jump.push_back(i < line->jump.size() && line->jump[i]);
        }
    }
    return DrivingLine(std::move(points), std::move(jump));
}

DrivingLine::DrivingLine(std::vector<Vector3> points, std::vector<bool> jump)
    : points_(std::move(points)), jump_(std::move(jump)) {
    jump_.resize(points_.size(), false);
    float total = 0.0f;
    for (size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) total += glm::distance(points_[i - 1], points_[i]);
        distance_.push_back(total);
    }
}

// For distances 0, 3, 7, a query of 5 gives segment 2, -4 gives 1 and 9 gives 2. At least two
// points are needed, so callers test empty() first.
size_t DrivingLine::SegmentAt(float distance) const {
    const auto it = std::upper_bound(distance_.begin(), distance_.end(), distance);
    const size_t i = static_cast<size_t>(it - distance_.begin());
    return std::clamp<size_t>(i, 1, points_.size() - 1);
}

float DrivingLine::Locate(const Vector3& position, float near) const {
    if (empty()) return 0.0f;
    const size_t first = SegmentAt(near - kSearchBehind);
    const size_t last = SegmentAt(near + kSearchAhead);
    float best = near;
    float bestDistance = INFINITY;
    for (size_t i = first; i <= last; ++i) {
        const Vector3& a = points_[i - 1];
        const Vector3 ab = points_[i] - a;
        // Projects the position onto the segment, held between its ends; the small floor avoids
        // dividing by zero.
        const float t =
            std::clamp(glm::dot(position - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
        const float d = glm::distance(position, a + ab * t);
        if (d < bestDistance) {
            bestDistance = d;
            best = distance_[i - 1] + (distance_[i] - distance_[i - 1]) * t;
        }
    }
    return best;
}

Vector3 DrivingLine::PointAt(float distance) const {
    // With a single point that point is the answer, and with none the origin.
    if (empty()) return points_.empty() ? Vec3::zero : points_.front();
    const size_t i = SegmentAt(distance);
    const float span = std::max(distance_[i] - distance_[i - 1], 1e-6f);
    const float t = std::clamp((distance - distance_[i - 1]) / span, 0.0f, 1.0f);
    // Past the end the line goes on straight.
    const float beyond = std::max(0.0f, distance - length());
    const Vector3 dir = Vec3::Normalized(points_[i] - points_[i - 1]);
    return points_[i - 1] + (points_[i] - points_[i - 1]) * t + dir * beyond;
}

bool DrivingLine::JumpWithin(float from, float span) const {
    if (empty()) return false;
    // Starts with the segment under `from`, so the answer stays true while the car is still over a
    // jump.
    for (size_t i = SegmentAt(from); i < points_.size() && distance_[i - 1] <= from + span; ++i)
        if (jump_[i]) return true;
    return false;
}
