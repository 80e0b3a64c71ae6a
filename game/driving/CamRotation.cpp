/*
 * Turns the object by the held mouse button's drag or, failing that, a moving first touch; with
 * neither, the rotation is left alone.
 */
#include "game/driving/CamRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

void CamRotation::Update() {
    float a = 0.0f;
    if (Input::GetMouseButton(0)) {
        a = Input::GetAxis("Mouse X");
    } else if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Moved) {
        a = Input::GetTouch(0).deltaPosition.x;
    } else {
        return;
    }
    transform().Rotate(Vec3::up, a * rotationSpeed * Time::deltaTime, Space::Self);
}
