/*
 * Adds up the changes in a finger's direction around the wheel's centre into one angle. A press
 * claims the wheel for a single finger, its drags turn it, and after the release Update unwinds
 * it. SetAngle writes the angle, the axis and the rotation together, so they stay in step.
 */
#include "engine/ui/SteeringWheel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace {
// Closer to the centre than this the direction of the finger jitters too much to steer by.
constexpr float kDeadRadius = 8.0f;
}  // namespace

Vector2 SteeringWheel::Center() const {
    auto* rt = GetComponent<RectTransform>();
    return rt ? rt->rect().center() : Vector2{0.0f, 0.0f};
}

void SteeringWheel::OnPointerDown(const PointerEvent& e) {
    if (!interactable || !isActiveAndEnabled() || finger_ >= 0) return;
    finger_ = e.fingerId;
    last_ = e.position;
}

void SteeringWheel::OnDrag(const PointerEvent& e) {
    if (e.fingerId != finger_) return;
    Vector2 c = Center(), from = last_ - c, to = e.position - c;
    if (glm::length(to) < kDeadRadius || glm::length(from) < kDeadRadius) {
        // The last point still moves on, so steering resumes from the finger's newest place
        // without a jump.
        last_ = e.position;
        return;
    }
    // Clockwise is a falling angle in y-up coordinates.
    float turn = Mathf::DeltaAngle(std::atan2(to.y, to.x) * Mathf::Rad2Deg,
                                   std::atan2(from.y, from.x) * Mathf::Rad2Deg);
    // The clamped total is what is kept, so turning back from full lock moves the wheel at once.
    SetAngle(Mathf::Clamp(angle_ + turn, -maxAngle, maxAngle));
    last_ = e.position;
}

void SteeringWheel::OnPointerUp(const PointerEvent& e, bool) {
    if (e.fingerId == finger_) finger_ = -1;
}

void SteeringWheel::Update() {
    // A centred wheel stops writing, so it does not overwrite the axis every frame.
    if (finger_ < 0 && angle_ != 0.0f)
        SetAngle(Mathf::MoveTowards(angle_, 0.0f, returnSpeed * Time::unscaledDeltaTime));
}

void SteeringWheel::OnDisable() {
    finger_ = -1;
    SetAngle(0.0f);
}

void SteeringWheel::SetAngle(float degrees) {
    // value() reads angle_, so this comes first.
    angle_ = degrees;
    Input::SetVirtualAxis(axisName, value());
    transform().SetLocalEulerAngles({0.0f, 0.0f, -angle_});
}
