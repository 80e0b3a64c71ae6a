#pragma once
/// Curves and gradients as scenes author them: keyed values evaluated over time.
#include <vector>

#include "engine/math/Color.h"

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

/// A cubic Hermite curve through its keys; clamped to the end keys outside their range.
class AnimationCurve {
public:
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k);
    /// A straight line between two points (tangents set to the slope).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// Keys through the given (time, value) points with smooth automatic tangents.
    static AnimationCurve Smooth(const std::vector<std::pair<float, float>>& points);

    float Evaluate(float t) const;
};

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

/// Linear blend between colour keys and, separately, alpha keys.
class Gradient {
public:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    Color Evaluate(float t) const;
};
