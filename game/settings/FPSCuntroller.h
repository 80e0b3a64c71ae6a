#pragma once
// The frame-rate display: the average rate since the display woke and the current rate. The
// current rate is the frames of the last `windowSeconds` over that time (over the window's
// length while less than a window has passed), so one frame of next to no length cannot read as
// hundreds of thousands of frames a second; the average is the mean of those readings. It counts only frames
// in which its object is active. The target frame rate is left to the frame-rate setting.
#include <deque>

#include "engine/core/Behaviour.h"

class Text;

class FPSCuntroller : public Behaviour {
public:
    Ref<Text> FpsText;
    int framesPassed = 0;
    /// The sum of the per-frame rates.
    float fpsTotal = 0.0f;
    float windowSeconds = 0.25f;

protected:
    void Update() override;

private:
    /// The rate over the recent frames, this one included.
    float WindowRate(float frameSeconds);

    std::deque<float> recent_;
    float recentSeconds_ = 0.0f;
};
