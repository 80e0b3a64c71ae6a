/*
 * Grows a centre line as a list of samples: each section starts from the last sample's position
 * and heading, so the order of the chained calls is the order of the road. Add keeps the running
 * distance, and At uses it to turn a distance back into a pose between two samples.
 */
#include "content/track/PiecePath.h"

#include <cmath>

#include "content/tuning/TrackTuning.h"

PiecePath::PiecePath() {
    // One default sample at the origin, so front() and back() are valid before any section is
    // added.
    samples_.push_back({});
}

Vector3 PiecePath::Forward(float heading) {
    const float r = heading * Mathf::Deg2Rad;
    return {std::sin(r), 0.0f, std::cos(r)};
}

Vector3 PiecePath::Right(float heading) {
    const float r = heading * Mathf::Deg2Rad;
    return {std::cos(r), 0.0f, -std::sin(r)};
}

void PiecePath::Add(const Vector3& position, float heading, float ground, bool road, bool jump) {
    const PathSample& last = samples_.back();
    // Distance adds up straight chords, so an arc counts as slightly shorter than its true length.
    const float step = glm::length(position - last.position);
    samples_.push_back({position, heading, last.distance + step, ground, road, jump});
}

PiecePath& PiecePath::Straight(float length, float rise, bool jump) {
    // A copy, because Add grows the vector and could leave a reference dangling.
    const PathSample start = samples_.back();
    // Rounding up keeps steps no longer than the sample step, and the minimum of one avoids
    // dividing by zero for a zero length.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / TrackTuning::kSampleStep)));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Add(start.position + Forward(start.heading) * (length * t) + Vec3::up * (rise * t), start.heading,
            start.ground, true, jump);
    }
    return *this;
}

PiecePath& PiecePath::Arc(float degrees, float radius, float climb) {
    const PathSample start = samples_.back();
    const float side = degrees >= 0.0f ? 1.0f : -1.0f;
    // The centre lies to the right for a positive turn. From the origin, 90 degrees at radius 10
    // has its centre at (10, 0, 0) and ends at (10, 0, 10).
    const Vector3 centre = start.position + Right(start.heading) * (radius * side);
    const float arcLength = std::abs(degrees) * Mathf::Deg2Rad * radius;
    const int steps = std::max(1, static_cast<int>(std::ceil(arcLength / TrackTuning::kSampleStep)));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float heading = start.heading + degrees * t;
        // The climb eases in and out, so the road has no crest to throw a fast car off.
        const float rise = climb * t * t * (3.0f - 2.0f * t);
        Add(centre - Right(heading) * (radius * side) + Vec3::up * rise, heading, start.ground + rise, true,
            false);
    }
    return *this;
}

PiecePath& PiecePath::Gap(float length, float landingHeight) {
    const PathSample start = samples_.back();
    const int steps = std::max(1, static_cast<int>(std::ceil(length / TrackTuning::kSampleStep)));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Vector3 p = start.position + Forward(start.heading) * (length * t);
        // The landing height is measured in the piece's axes, not from the lip: from 3 to 0,
        // halfway is 1.5.
        p.y = Mathf::LerpUnclamped(start.position.y, landingHeight, t);
        Add(p, start.heading, start.ground, false, true);
    }
    return *this;
}

PathSample PiecePath::At(float distance) const {
    if (distance <= 0.0f) return samples_.front();
    for (size_t i = 1; i < samples_.size(); ++i) {
        const PathSample& a = samples_[i - 1];
        const PathSample& b = samples_[i];
        if (distance > b.distance) continue;
        const float t = Mathf::InverseLerp(a.distance, b.distance, distance);
        // Starting from the later sample keeps its ground and flags, which are not blended.
        PathSample s = b;
        s.position = a.position + (b.position - a.position) * t;
        s.heading = Mathf::LerpUnclamped(a.heading, b.heading, t);
        s.distance = distance;
        return s;
    }
    return samples_.back();
}
