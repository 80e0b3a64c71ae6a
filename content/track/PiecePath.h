#pragma once
// The centre line of a track piece in the piece's own axes, laid out like a turtle walk from the
// origin heading +z: straights (which may be ramps), arcs (which may climb) and gaps. Sampled every couple of
// metres; each sample knows its heading, whether road is under it and whether it belongs to a jump.
#include <vector>

#include "engine/math/Math.h"

struct PathSample {
    Vector3 position{0.0f};
    /// Degrees about y; positive turns right.
    float heading = 0.0f;
    /// Distance from the piece's start along the line.
    float distance = 0.0f;
    /// Height of the ground here: the road's own height except on jumps and ramps.
    float ground = 0.0f;
    /// Road under the stretch that ends at this sample.
    bool road = true;
    bool jump = false;
};

class PiecePath {
public:
    PiecePath();

    /// A straight whose road climbs `rise` metres above the ground (a ramp), spread evenly.
    PiecePath& Straight(float length, float rise = 0.0f, bool jump = false);
    /// `degrees` of turn (positive to the right) on a circle of `radius`; road and ground climb
    /// `climb` metres over it.
    PiecePath& Arc(float degrees, float radius, float climb = 0.0f);
    /// No road for `length` metres; the line goes from the lip straight to the landing height.
    PiecePath& Gap(float length, float landingHeight);

    const std::vector<PathSample>& samples() const { return samples_; }
    float length() const { return samples_.back().distance; }
    const PathSample& end() const { return samples_.back(); }
    /// The pose on the line at a distance from the start (clamped to the line).
    PathSample At(float distance) const;

    static Vector3 Forward(float heading);
    static Vector3 Right(float heading);

private:
    void Add(const Vector3& position, float heading, float ground, bool road, bool jump);

    std::vector<PathSample> samples_;
};
