#include <gtest/gtest.h>

#include <cstring>

#include "support/Golden.h"

#include "PhysicsFixture.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace {
// Drives a wheeled body in a wide curve from the first fixed step.
class Driver : public Behaviour {
public:
    std::vector<WheelCollider*> wheels;

protected:
    void FixedUpdate() override {
        for (size_t i = 0; i < wheels.size(); ++i) {
            wheels[i]->motorTorque = i >= 2 ? 400.0f : 0.0f;
            wheels[i]->steerAngle = i < 2 ? 12.0f : 0.0f;
        }
    }
};

void BuildPile(Scene& s) {
    s.Create("Floor").AddComponent<MeshCollider>().sharedMesh = FloorMesh(30.0f, 12);
    for (int i = 0; i < 12; ++i) {
        GameObject& g = s.Create("Crate " + std::to_string(i));
        g.transform().SetPosition({0.3f * (i % 3), 1.0f + 1.1f * i, 0.2f * (i % 4)});
        g.transform().SetEulerAngles({7.0f * i, 13.0f * i, 3.0f * i});
        if (i % 2)
            g.AddComponent<BoxCollider>();
        else
            g.AddComponent<SphereCollider>();
        g.AddComponent<Rigidbody>().mass = 1.0f + i;
    }
    GameObject& gate = s.Create("Gate");
    gate.transform().SetPosition({4.0f, 0.5f, 6.0f});
    auto& trigger = gate.AddComponent<BoxCollider>();
    trigger.size = {3.0f, 1.0f, 3.0f};
    trigger.isTrigger = true;

    GameObject& car = s.Create("Car");
    car.transform().SetPosition({6.0f, 1.0f, -6.0f});
    car.AddComponent<BoxCollider>().size = {1.6f, 0.5f, 3.6f};
    car.AddComponent<Rigidbody>().mass = 1200.0f;
    Driver& driver = car.AddComponent<Driver>();
    for (Vector3 at : {Vector3(0.8f, 0.0f, 1.3f), Vector3(-0.8f, 0.0f, 1.3f), Vector3(0.8f, 0.0f, -1.3f),
                       Vector3(-0.8f, 0.0f, -1.3f)}) {
        GameObject& w = s.Create("Wheel");
        w.transform().SetParent(&car.transform(), false);
        w.transform().SetLocalPosition(at);
        auto& wheel = w.AddComponent<WheelCollider>();
        wheel.radius = 0.35f;
        driver.wheels.push_back(&wheel);
    }
}

// Every body's position and rotation after a few seconds of a fresh world.
std::vector<float> RunPile() {
    World world;
    world.AddSystem(std::make_unique<PhysicsWorld>());
    world.LoadSceneNow("Pile", BuildPile);
    for (int i = 0; i < 300; ++i) world.Frame(Time::fixedDeltaTime);
    std::vector<float> state;
    for (Rigidbody* rb : FindObjectsOfType<Rigidbody>()) {
        Vector3 p = rb->position();
        Quaternion q = rb->rotation();
        state.insert(state.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    return state;
}

TEST(PhysicsDeterminism, IdenticalRunsGiveIdenticalPositionsBitForBit) {
    Debug::SetConsoleEnabled(false);
    const std::vector<float> first = RunPile();
    const std::vector<float> second = RunPile();
    ASSERT_EQ(first.size(), 13u * 7u);
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // The scene did move: the car drove away from its start.
    EXPECT_GT(std::abs(first[12 * 7 + 2] + 6.0f), 1.0f);
    Debug::SetConsoleEnabled(true);
}

// The same pile against the figure committed with the tree: a change that moves the simulation,
// however slightly, fails here until the figure is renewed on purpose.
TEST(PhysicsDeterminism, ThePileEndsWhereTheCommittedHashSays) {
    Debug::SetConsoleEnabled(false);
    const std::vector<float> state = RunPile();
    Debug::SetConsoleEnabled(true);
    EXPECT_GOLDEN("physics-pile", Golden::Hash(state.data(), state.size() * sizeof(float)));
}
}  // namespace
