/*
 * Sets up layers and systems for the test cars, loads a scene around whatever the caller adds, and
 * measures headings.
 */
#include "TestCarsRig.h"

#include <cmath>

#include "app/Systems.h"
#include "content/Layers.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"

TestCarsRig::TestCarsRig() {
    RegisterLayers();
    InstallSystems(world, {.uiInput = false, .adverts = false, .net = false, .notifications = false});
}

TestCarsRig::~TestCarsRig() {
    // The input state is shared between tests, so held keys, fingers and axes must not carry over.
    Input::state().Reset();
}

void TestCarsRig::Build(bool ground, const std::function<void(Scene&)>& add) {
    Load([&](Scene& s) {
        if (ground) {
            GameObject& g = s.Create("Ground");
            g.layer = kGroundLayer;
            auto& box = g.AddComponent<BoxCollider>();
            box.size = {400.0f, 1.0f, 400.0f};
            box.center = {0.0f, -0.5f, 0.0f};
        }
        add(s);
    });
}

float TestCarsRig::Yaw(const Transform& t) {
    const Vector3 f = t.forward();
    // 0 along +z and 90 along +x, so a right turn is positive; the range is -180 to 180.
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}
