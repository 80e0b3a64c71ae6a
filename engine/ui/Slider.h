#pragma once
/// A value in a range, shown as a fill and changed by dragging.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

class Image;
class RectTransform;

class Slider : public Behaviour {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    /// The image whose fill shows the value (Horizontal fill), if any.
    Ref<Image> fillImage;
    Event<float> onValueChanged;

    float value() const { return value_; }
    /// Clamps to the range (and rounds with wholeNumbers); listeners hear real changes only.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// Where the value sits in its range, 0 to 1.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

private:
    float Clamp(float v) const;
    void Show();
    float value_ = 0.0f;
};
