/*
 * A plain colour value with hex construction, blending, exact comparison and unclamped
 * multiplication.
 */
#pragma once
/// RGBA colour with components in [0, 1].
#include <cstdint>

struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    /// From 0xRRGGBB and an alpha in [0, 1].
    static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
        // Each shift brings one byte down before scaling: 0xFF8000 gives 1, 128/255 (about 0.502)
        // and 0.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    /// Interpolation with t clamped to [0, 1].
    static Color Lerp(const Color& a, const Color& b, float t);

    static const Color white, black, red, green, blue, yellow, gray, clear;

    friend constexpr bool operator==(const Color&, const Color&) = default;
    // Alpha is scaled along with the colour channels.
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};
