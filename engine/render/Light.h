#pragma once
/// The directional light (the sun): it shines along its transform's forward axis.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

enum class LightShadows { None, Hard, Soft };

class Light : public Component {
public:
    Color color = Color::white;
    float intensity = 1.0f;
    /// Capped by QualitySettings::shadows.
    LightShadows shadows = LightShadows::Soft;
    /// How dark a full shadow is, 0 (none) to 1 (only ambient light).
    float shadowStrength = 0.75f;
};
