/*
 * Keeps a number within its range and mirrors it into an image's fill; both setters share the
 * clamp and the redraw, and differ in whether listeners hear of a change.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Math.h"
#include "engine/ui/Image.h"

float Slider::Clamp(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    float c = Clamp(v);
    bool changed = c != value_;
    value_ = c;
    Show();
    if (changed) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    Show();
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero. A reversed range works too: 8 in 10 to 0 gives -2 / -10 =
    // 0.2.
    return maxValue == minValue ? 0.0f : Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(t));
}

void Slider::Show() {
    if (auto* img = fillImage.get()) img->fillAmount = normalizedValue();
}
