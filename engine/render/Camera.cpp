/*
 * Finds the scene's main camera and projects world points to pixels, going from world to camera
 * axes, through the projection and the divide by w to the screen.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"

Camera* Camera::main() {
    World* w = World::current();
    if (!w) return nullptr;
    for (GameObject* g : w->activeScene().AllObjects()) {
        if (!g->activeInHierarchy() || !g->CompareTag("MainCamera")) continue;
        if (auto* c = g->GetComponent<Camera>(); c && c->enabled()) return c;
    }
    return nullptr;
}

float Camera::aspect() {
    return Screen::height > 0 ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height) : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The object's scale is left out, so it cannot distort the view.
    Matrix4x4 pose =
        glm::translate(Matrix4x4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(pose);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
    Matrix4x4 proj = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
    Vector4 clip = proj * view;
    // Only a w near zero is replaced. Behind the camera w stays negative and the pixels come out
    // mirrored, so callers must check that z is positive.
    float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    Vector2 ndc{clip.x / w, clip.y / w};
    // On a screen 800 wide, ndc.x of -1, 0 and 1 gives 0, 400 and 800.
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(Screen::width),
            (ndc.y * 0.5f + 0.5f) * static_cast<float>(Screen::height), view.z};
}
