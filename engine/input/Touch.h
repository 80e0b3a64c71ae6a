#pragma once
/// One finger on the screen as game code sees it during a frame.
#include "engine/math/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    /// Small number that stays the same while the finger is down; the lowest free one is reused.
    int fingerId = 0;
    /// Window pixels, origin at the bottom left (y up).
    Vector2 position{0.0f, 0.0f};
    /// Movement since the previous frame, pixels.
    Vector2 deltaPosition{0.0f, 0.0f};
    TouchPhase phase = TouchPhase::Began;
};
