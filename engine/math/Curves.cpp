/*
 * Evaluates keyed float curves and colour gradients. Curves are sorted when constructed and found
 * by binary search, while gradients are scanned in the order their keys are stored.
 */
#include "engine/math/Curves.h"

#include <algorithm>

#include "engine/math/Math.h"

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {
    // Evaluate's binary search relies on ascending times, so code that edits keys directly must
    // keep that order.
    std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal slopes at both ends make the cubic a straight line: (0, 0) to (2, 4) gives slope 2 and
    // the value 2 at time 1.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::Smooth(const std::vector<std::pair<float, float>>& points) {
    std::vector<Keyframe> k;
    for (auto [t, v] : points) k.push_back({t, v});
    for (size_t i = 0; i < k.size(); ++i) {
        float slope = 0.0f;
        // Inner keys take the slope between their two neighbours, and the end keys stay flat. For
        // (0, 0), (1, 3), (2, 4) the middle slope is 4 / 2 = 2.
        if (i > 0 && i + 1 < k.size())
            slope = (k[i + 1].value - k[i - 1].value) / (k[i + 1].time - k[i - 1].time);
        k[i].inTangent = k[i].outTangent = slope;
    }
    return AnimationCurve(std::move(k));
}

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // The early returns above leave a key on both sides of t, so hi - 1 is valid and dt is
    // positive.
    auto hi =
        std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& a = *(hi - 1);
    const Keyframe& b = *hi;
    float dt = b.time - a.time;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are value per unit of time, so dt scales them to the segment's 0 to 1 range.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

namespace {
// Needs at least one key and ascending times. Alpha 1 at 0.2 and 0 at 0.6 give 0.75 at t = 0.3.
template <class Key, class Get>
auto Blend(const std::vector<Key>& keys, float t, Get get) -> decltype(get(keys[0])) {
    if (keys.front().time >= t) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].time >= t) {
            float span = keys[i].time - keys[i - 1].time;
            float s = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            auto a = get(keys[i - 1]);
            auto b = get(keys[i]);
            return a + (b - a) * s;
        }
    }
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    // Without keys the result is opaque white. The alpha stored in a colour key is ignored,
    // because alpha comes from alphaKeys alone.
    Color c = Color::white;
    if (!colorKeys.empty()) {
        Vector3 rgb = Blend(
            colorKeys, t, [](const GradientColorKey& k) { return Vector3(k.color.r, k.color.g, k.color.b); });
        c = {rgb.x, rgb.y, rgb.z, 1.0f};
    }
    if (!alphaKeys.empty()) c.a = Blend(alphaKeys, t, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}
