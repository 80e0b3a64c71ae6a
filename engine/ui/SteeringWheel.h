#pragma once
/// An on-screen steering wheel: a finger turns it around its centre, up to `maxAngle` either
/// way; it feeds angle / maxAngle to the virtual axis (right is positive) and springs back to
/// the centre when let go. Its own transform shows the turn (rotated clockwise by the angle).
#include <string>

#include "engine/ui/PointerControl.h"

class SteeringWheel : public PointerControl {
public:
    std::string axisName = "Horizontal";
    /// Degrees of wheel turn for full lock.
    float maxAngle = 180.0f;
    /// Degrees per second back to the centre once released (unscaled time).
    float returnSpeed = 540.0f;

    /// Degrees, positive clockwise (to the right).
    float angle() const { return angle_; }
    float value() const { return maxAngle > 0.0f ? angle_ / maxAngle : 0.0f; }
    bool isHeld() const { return finger_ >= 0; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e, bool inside) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void SetAngle(float degrees);
    Vector2 Center() const;

    float angle_ = 0.0f;
    int finger_ = -1;
    Vector2 last_{0.0f, 0.0f};
};
