#pragma once
/// The full-screen effect after the 3D scene: bloom, vignette and a brightness-contrast stage,
/// each switchable. The renderer uses the one on the first camera's object, else the first in
/// the scene; none means no effect.
#include "engine/core/Component.h"

class PostEffect : public Component {
public:
    bool bloom = false;
    /// Brightness above which pixels glow, and how strongly.
    float bloomThreshold = 0.88f;
    float bloomIntensity = 0.6f;

    bool vignette = true;
    /// Darkening at the corners, 0 to 1.
    float vignetteIntensity = 0.35f;

    bool brightnessContrast = true;
    /// Added to every channel, and the stretch about mid grey.
    float brightness = 0.0f;
    float contrast = 1.08f;
};
