#pragma once
// Keeps a clear line from the car to the camera: after the camera's follower has placed it, a ray
// from just above the car towards the camera finds the first wall, ground or obstacle, and the
// camera is pulled in in front of it. Works under any follower added before it on the object.
#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

class CameraClearance : public Behaviour {
public:
    Ref<Transform> target;
    /// Colliders that may stand between the car and the camera.
    int occluders = ~0;
    /// Where the line starts, above the car's origin.
    float eyeHeight = 1.2f;
    /// Distance kept in front of what the line hits.
    float margin = 0.4f;

protected:
    void LateUpdate() override;
};
