#pragma once
/// Layout of a UI element inside its parent's rectangle: anchors and pivot in the parent's
/// normalised space, and an offset and size in canvas units (1280x720 reference, scaled with
/// the window). A UI object carries one beside its Transform.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

/// A rectangle in canvas units, y up, origin at the bottom left of the canvas.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    /// Size beyond the anchors' span (the full size when both anchors coincide).
    Vector2 sizeDelta{100.0f, 100.0f};

    /// Fills the parent (anchors at the corners, no size beyond them).
    void Stretch();
    void Set(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotPoint = {0.5f, 0.5f});

    /// The element's rectangle in canvas units, from the parent chain up to the canvas.
    Rect rect() const;
};
