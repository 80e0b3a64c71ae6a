#include "game/settings/FPSCuntroller.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"

void FPSCuntroller::Update() {
    // A frame of no measurable length has no rate; counting it would poison the average.
    if (Time::unscaledDeltaTime <= 0.0f) return;
    const float rate = WindowRate(Time::unscaledDeltaTime);
    fpsTotal += rate;
    ++framesPassed;
    if (FpsText)
        FpsText->text = "Fps: " + Format::Number(fpsTotal / static_cast<float>(framesPassed), "0.0") + " (" +
                        Format::Number(rate, "0.00") + ")";
}

float FPSCuntroller::WindowRate(float frameSeconds) {
    recent_.push_back(frameSeconds);
    recentSeconds_ += frameSeconds;
    while (recent_.size() > 1 && recentSeconds_ - recent_.front() >= windowSeconds) {
        recentSeconds_ -= recent_.front();
        recent_.pop_front();
    }
    // Until a whole window has passed, the frames seen are counted over the window's length.
    return static_cast<float>(recent_.size()) / std::max(recentSeconds_, windowSeconds);
}
