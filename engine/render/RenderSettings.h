#pragma once
/// The look of the scene's surroundings: sky gradient, fog and ambient light. Scenes set it when
/// they build (`RenderSettings::current().fog = false`); it stays until set again.
#include "engine/math/Color.h"

struct RenderSettings {
    Color skyTopColor = Color::Hex(0x4a86c8);
    Color skyHorizonColor = Color::Hex(0xbcd6ea);
    Color groundColor = Color::Hex(0x6d7a70);

    bool fog = true;
    Color fogColor = Color::Hex(0xbcd6ea);
    /// Linear fog between these distances from the camera.
    float fogStartDistance = 60.0f;
    float fogEndDistance = 320.0f;

    /// Ambient light from above and from below; surfaces blend them by how much they face up.
    Color ambientSkyColor = Color::Hex(0x56627a);
    Color ambientGroundColor = Color::Hex(0x38322c);
    float ambientIntensity = 1.0f;

    /// The settings in force.
    static RenderSettings& current() {
        static RenderSettings settings;
        return settings;
    }
    /// Back to the defaults above.
    static void Reset() { current() = {}; }
};
