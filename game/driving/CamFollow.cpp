/*
 * Each frame moves the camera part of the way from its position to the target plus offset, then
 * aims it at the target; at 0.125 a gap of 8 becomes 7, then 6.125.
 */
#include "game/driving/CamFollow.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

void CamFollow::LateUpdate() {
    if (!target) {
        Debug::LogWarning("Target is not assigned!");
        return;
    }
    const Vector3 from = transform().position();
    const Vector3 to = target->position() + offset;
    transform().SetPosition(from + (to - from) * Mathf::Clamp01(smoothSpeed));
    transform().LookAt(target->position(), Vec3::up);
}
