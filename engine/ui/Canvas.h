#pragma once
/// The root of a UI tree. Its children lay out in a reference space at least 1280x720 that the
/// renderer scales to the window: the short side of the reference fits the window and the
/// other side grows, so a layout made for 1280x720 fits every window shape.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;
    /// The whole screen in canvas units (see SizeFor). The presentation layer sets it when the
    /// window size changes.
    static inline Vector2 screenSize{kReferenceWidth, kReferenceHeight};

    /// Canvas units for a window of that many pixels: 720 high and wider on wide windows,
    /// 1280 wide and taller on narrow ones.
    static Vector2 SizeFor(int width, int height) {
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        if (w <= 0.0f || h <= 0.0f) return {kReferenceWidth, kReferenceHeight};
        if (w * kReferenceHeight >= h * kReferenceWidth) return {kReferenceHeight * w / h, kReferenceHeight};
        return {kReferenceWidth, kReferenceWidth * h / w};
    }
    /// Higher orders draw on top and take the pointer first.
    int sortingOrder = 0;
};
