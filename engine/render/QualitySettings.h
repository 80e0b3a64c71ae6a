#pragma once
/// Global renderer switches that the graphics settings drive. They stay in force across scenes.
#include "engine/core/StaticState.h"

enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High };

class QualitySettings {
public:
    static inline ShadowQuality shadows = ShadowQuality::All;
    static inline ShadowResolution shadowResolution = ShadowResolution::Medium;
    /// Metres from the camera within which shadows are drawn.
    static inline float shadowDistance = 65.0f;
    /// Mip levels dropped from every texture: 0 full size, 1 half, 2 a quarter.
    static inline int masterTextureLimit = 0;
    /// Set by the renderer when it starts: true when the GL implementation rasterises on the CPU
    /// (llvmpipe, softpipe, swrast), where every pixel and every shadow texel costs CPU time.
    static inline bool softwareRenderer = false;

    /// Side of the square shadow map in texels.
    static int ShadowMapSize(ShadowResolution r) {
        switch (r) {
            case ShadowResolution::Low:
                return 1024;
            case ShadowResolution::Medium:
                return 2048;
            case ShadowResolution::High:
                return 4096;
        }
        return 2048;
    }
};

inline const bool kQualitySettingsResets = StaticState::Register([] {
    QualitySettings::shadows = ShadowQuality::All;
    QualitySettings::shadowResolution = ShadowResolution::Medium;
    QualitySettings::shadowDistance = 65.0f;
    QualitySettings::masterTextureLimit = 0;
});
