#include "TestCarsRig.h"

#include <cmath>

#include "content/Layers.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

TestCarsRig::TestCarsRig() {
    RegisterLayers();
    world.AddSystem(std::make_unique<InputSystem>());
    world.AddSystem(std::make_unique<PhysicsWorld>());
}

TestCarsRig::~TestCarsRig() {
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
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}
