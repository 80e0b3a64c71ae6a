#pragma once
/// A filled rectangle, optionally rounded, optionally only partly filled (bars, radial gauges).
#include <string>

#include "engine/ui/Graphic.h"

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    FillMethod fillMethod = FillMethod::None;
    /// Share of the fill shown, 0 to 1 (clamped when drawn).
    float fillAmount = 1.0f;
    /// Horizontal fills grow from the left, radial fills clockwise from the top, unless reversed.
    bool fillReversed = false;
    float cornerRadius = 0.0f;
    /// Name of a texture the content layer registered; empty draws a plain colour.
    std::string sprite;
};
