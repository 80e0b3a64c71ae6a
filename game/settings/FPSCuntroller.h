#pragma once
// The frame-rate display: the average rate since the display woke and the last frame's rate.
// It counts only frames in which its object is active. The target frame rate is left to the
// frame-rate setting.
#include "engine/core/Behaviour.h"

class Text;

class FPSCuntroller : public Behaviour {
public:
    Ref<Text> FpsText;
    int framesPassed = 0;
    /// The sum of the per-frame rates.
    float fpsTotal = 0.0f;

protected:
    void Update() override;
};
