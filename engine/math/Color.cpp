/*
 * Defines the named colours and a blend whose clamped t cannot overshoot either end. Constant
 * arguments to a constexpr constructor let other static initialisers read the colours.
 */
#include "engine/math/Color.h"

#include "engine/math/Math.h"

const Color Color::white{1, 1, 1, 1};
const Color Color::black{0, 0, 0, 1};
const Color Color::red{1, 0, 0, 1};
const Color Color::green{0, 1, 0, 1};
const Color Color::blue{0, 0, 1, 1};
const Color Color::yellow{1, 0.92f, 0.016f, 1};
const Color Color::gray{0.5f, 0.5f, 0.5f, 1};
const Color Color::clear{0, 0, 0, 0};

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
