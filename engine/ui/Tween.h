#pragma once
/// A short animation of a UI element, made in code: factors on its scale and on the alpha of
/// every graphic under it, and an offset of its anchored position, each a function of the
/// tween's progress 0..1. Channels a tween leaves empty are not touched. At the end the last
/// sample stays (a fade-out stays hidden; a pulse is back where it began).
#include <functional>

#include "engine/math/Math.h"

struct Tween {
    float duration = 0.25f;
    /// Runs on unscaled time, so it plays on in a paused game (pop-ups on a pause panel).
    bool unscaledTime = false;
    std::function<float(float)> scale;
    std::function<float(float)> alpha;
    std::function<Vector2(float)> offset;

    Tween& Unscaled() {
        unscaledTime = true;
        return *this;
    }

    /// Grows to `peak` times its size and back.
    static Tween ScalePulse(float peak, float duration);
    /// Fades to `low` of its alpha and back.
    static Tween AlphaPulse(float low, float duration);
    static Tween FadeOut(float duration);
    static Tween FadeIn(float duration);
    /// Pops in (fades in while overshooting its size), stays `hold` seconds, then fades out.
    static Tween PopUp(float hold);
    /// Slides in from `from` (canvas units off its place) to its place, easing out.
    static Tween Slide(Vector2 from, float duration);
};
