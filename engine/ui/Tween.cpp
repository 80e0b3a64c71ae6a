/*
 * Builds tweens from small closures over progress that capture their parameters by value, so a
 * tween outlives the call that made it. Scale and alpha are factors, where 1 means the element's
 * own look, and an offset is a distance from its place.
 */
#include "engine/ui/Tween.h"

#include <cmath>

namespace {
constexpr float kPopIn = 0.15f;
constexpr float kPopOut = 0.3f;

// Zero at both ends exactly, so a pulse ends where it began.
float Bump(float t) {
    return t <= 0.0f || t >= 1.0f ? 0.0f : std::sin(Mathf::PI * t);
}
// Cubic, fast at first and slowing down: halfway it already gives 1 - 0.125 = 0.875.
float EaseOut(float t) {
    float u = 1.0f - Mathf::Clamp01(t);
    return 1.0f - u * u * u;
}
}  // namespace

Tween Tween::ScalePulse(float peak, float duration) {
    Tween t;
    t.duration = duration;
    t.scale = [peak](float p) { return 1.0f + (peak - 1.0f) * Bump(p); };
    return t;
}

Tween Tween::AlphaPulse(float low, float duration) {
    Tween t;
    t.duration = duration;
    t.alpha = [low](float p) { return 1.0f - (1.0f - low) * Bump(p); };
    return t;
}

Tween Tween::FadeOut(float duration) {
    Tween t;
    t.duration = duration;
    t.alpha = [](float p) { return 1.0f - Mathf::Clamp01(p); };
    return t;
}

Tween Tween::FadeIn(float duration) {
    Tween t;
    t.duration = duration;
    t.alpha = [](float p) { return Mathf::Clamp01(p); };
    return t;
}

Tween Tween::PopUp(float hold) {
    Tween t;
    t.duration = kPopIn + hold + kPopOut;
    // The borders between the phases, as progress: a hold of 0.55 s makes 1 s in all, so `in` is
    // 0.15 and `out` is 0.7.
    const float in = kPopIn / t.duration, out = (kPopIn + hold) / t.duration;
    t.alpha = [in, out](float p) {
        if (p < in) return p / in;
        if (p < out) return 1.0f;
        return 1.0f - Mathf::Clamp01((p - out) / (1.0f - out));
    };
    // From 60 % of its size, past full size by 15 %, and settled by the end of the pop-in.
    t.scale = [in](float p) {
        if (p >= in) return 1.0f;
        float u = p / in;
        // Halfway through the pop-in this is 0.6 + 0.35 + 0.15 = 1.1.
        return 0.6f + 0.4f * EaseOut(u) + 0.15f * Bump(u);
    };
    return t;
}

Tween Tween::Slide(Vector2 from, float duration) {
    Tween t;
    t.duration = duration;
    t.offset = [from](float p) { return from * (1.0f - EaseOut(p)); };
    return t;
}
