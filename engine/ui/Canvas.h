#pragma once
/// The root of a UI tree. Its children lay out in a 1280x720 reference space that the
/// renderer scales to the window, keeping the height.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1280.0f;
    static constexpr float kReferenceHeight = 720.0f;
    /// The whole screen in canvas units: the height is always 720, the width follows the
    /// window's aspect. The presentation layer sets it when the window size changes.
    static inline Vector2 screenSize{kReferenceWidth, kReferenceHeight};
    /// Higher orders draw on top and take the pointer first.
    int sortingOrder = 0;
};
