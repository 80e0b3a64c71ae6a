// Cost of one fixed physics step for a car on a track mesh: four suspension rays and the
// forces of a ray-cast car (springs, drive, steering torque, sideways grip) on one body, with
// and without trigger volumes along its path. The mesh keeps its density (half-metre cells)
// as the triangle count grows, so the figures show how the cost follows the mesh size.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"

namespace {
constexpr int kCarLayer = 7;
// Radius of the driven circle in metres; the smallest track, 35 m wide, reaches 17.5 m from the
// origin and so still holds it.
constexpr float kOrbit = 10.0f;

// A gently rolling square of about `triangles` triangles around the origin.
std::shared_ptr<Mesh> TrackMesh(int triangles) {
    // Each cell gives two triangles and the root is cut to a whole number: 100,000 asks for 223
    // cells a side, which makes 99,458 triangles.
    const int cells = static_cast<int>(std::sqrt(triangles / 2.0));
    const float size = 0.5f, half = cells * size * 0.5f;
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.reserve(static_cast<size_t>(cells + 1) * (cells + 1));
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            const float px = x * size - half, pz = z * size - half;
            mesh->vertices.push_back({px, 0.15f * std::sin(px * 0.4f) * std::cos(pz * 0.3f), pz});
        }
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // Corners a and b lie on row z, c and d on the next; both triangles are wound so that
            // their normals point up.
            const int a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
            mesh->triangles.insert(mesh->triangles.end(), {a, c, b, b, c, d});
        }
    return mesh;
}

// The driving forces of a ray-cast car, steered along a circle around the origin.
class BenchCar : public Behaviour {
public:
    // These pointers are not owned and are used without a null check, so BuildTrack must set them
    // before the first fixed step.
    Rigidbody* body = nullptr;
    std::array<Transform*, 4> rayPoints{};
    Transform* throttlePoint = nullptr;
    int triggerEnters = 0;

protected:
    void FixedUpdate() override {
        const float rest = 0.3f, travel = 0.1f, radius = 0.325f;
        for (Transform* p : rayPoints) {
            const Vector3 n = p->up();
            // The mask leaves out the car's own layer, since the rays start within the car's box
            // and could hit it instead of the track.
            if (auto hit = Physics::Raycast(p->position(), -n, rest + travel + radius, ~(1 << kCarLayer))) {
                // The hit distance less the wheel radius is the spring's length: at 0.25 m it is
                // 0.05 m short of rest and pushes with 10,000, less 2,000 for each m/s the mount
                // moves along n.
                const float f = 20000.0f * (rest - (hit->distance - radius)) / travel -
                                2000.0f * glm::dot(body->GetPointVelocity(p->position()), n);
                body->AddForceAtPosition(n * f, p->position());
            }
        }
        Transform& t = transform();
        const Vector3 local = t.InverseTransformDirection(body->velocity());
        if (local.z < 8.0f)
            body->AddForceAtPosition(t.forward() * 8.0f, throttlePoint->position(), ForceMode::Acceleration);
        // Head along the circle's tangent, leaning in or out to stay on it.
        Vector3 p = t.position();
        // Height is dropped so that only the distance on the ground plane counts against the
        // orbit.
        p.y = 0.0f;
        const Vector3 radial = Vec3::Normalized(p);
        const Vector3 tangent = glm::cross(Vec3::up, radial) * -1.0f;
        // At 12 m out the radial term is -1, as long as the tangent, so the car aims 45 degrees
        // inward; on the circle it vanishes.
        const Vector3 wanted = Vec3::Normalized(tangent + radial * (kOrbit - glm::length(p)) * 0.5f);
        const float error = Vec3::SignedAngle(t.forward(), wanted, Vec3::up) * Mathf::Deg2Rad;
        const float yawRate = glm::dot(body->angularVelocity(), t.up());
        // A damped steering torque: an error of 0.5 rad with no yaw asks for 3, and turning
        // towards the target lowers it, which curbs overshoot.
        body->AddRelativeTorque(Vec3::up * Mathf::Clamp(6.0f * error - 3.0f * yawRate, -6.0f, 6.0f),
                                ForceMode::Acceleration);
        // Sideways slip is countered at the centre of mass, so the grip itself adds no turning
        // torque.
        body->AddForceAtPosition(t.right() * (-local.x * 6.0f), body->worldCenterOfMass(),
                                 ForceMode::Acceleration);
    }
    void OnTriggerEnter(Collider&) override { ++triggerEnters; }
};

// Builds the track, gates and car; the scene owns the returned driver, so the reference lasts only
// as long as the scene.
BenchCar& BuildTrack(Scene& s, int triangles, int triggers) {
    s.Create("Track").AddComponent<MeshCollider>().sharedMesh = TrackMesh(triangles);
    for (int i = 0; i < triggers; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(triggers);
        GameObject& gate = s.Create("Gate");
        gate.transform().SetPosition({kOrbit * std::cos(a), 1.0f, kOrbit * std::sin(a)});
        // Turning by -a lays the 8 m width along the radius, so a gate spans 6 to 14 m from the
        // origin and the path crosses its thin side.
        gate.transform().SetEulerAngles({0.0f, -a * Mathf::Rad2Deg, 0.0f});
        auto& box = gate.AddComponent<BoxCollider>();
        box.size = {8.0f, 2.0f, 0.5f};
        box.isTrigger = true;
    }
    GameObject& car = s.Create("Car");
    car.layer = kCarLayer;
    // On the +x axis the circle's tangent is +z, so the unrotated car already faces its way.
    car.transform().SetPosition({kOrbit, 0.8f, 0.0f});
    car.AddComponent<BoxCollider>().size = {1.6f, 0.5f, 3.6f};
    Rigidbody& rb = car.AddComponent<Rigidbody>();
    rb.mass = 1500.0f;
    rb.SetCenterOfMass({0.0f, -0.2f, 0.0f});
    BenchCar& driver = car.AddComponent<BenchCar>();
    driver.body = &rb;
    const std::array<Vector3, 4> corners{Vector3(0.8f, 0.0f, 1.3f), Vector3(-0.8f, 0.0f, 1.3f),
                                         Vector3(0.8f, 0.0f, -1.3f), Vector3(-0.8f, 0.0f, -1.3f)};
    for (int i = 0; i < 4; ++i) {
        GameObject& p = s.Create("Ray Point", &car.transform());
        p.transform().SetLocalPosition(corners[i]);
        driver.rayPoints[i] = &p.transform();
    }
    GameObject& throttle = s.Create("Throttle Point", &car.transform());
    throttle.transform().SetLocalPosition({0.0f, -0.1f, -0.4f});
    driver.throttlePoint = &throttle.transform();
    return driver;
}

void RunCar(benchmark::State& state, int triangles, int triggers) {
    Debug::SetConsoleEnabled(false);
    World world;
    world.AddSystem(std::make_unique<PhysicsWorld>());
    BenchCar* car = nullptr;
    world.LoadSceneNow("Bench", [&](Scene& s) { car = &BuildTrack(s, triangles, triggers); });
    // Every frame advances by exactly one fixed step, so the timed loop measures a single physics
    // step per iteration.
    for (int i = 0; i < 150; ++i) world.Frame(Time::fixedDeltaTime);  // settled and under way
    for (auto _ : state) world.Frame(Time::fixedDeltaTime);
    state.counters["speed"] = glm::length(car->body->velocity());
    state.counters["off_circle"] =
        std::abs(glm::length(car->transform().position() * Vector3(1, 0, 1)) - kOrbit);
    // Enters are counted from the first frame, so the 150 warm-up steps belong in the time too; 50
    // gates stand 1.26 m apart, about 6.4 enters a second at 8 m/s.
    if (triggers)
        state.counters["enters_per_s"] =
            car->triggerEnters / (Time::fixedDeltaTime * (150 + state.iterations()));
}

void BM_PhysicsStepCar(benchmark::State& state) {
    RunCar(state, static_cast<int>(state.range(0)), 0);
}
void BM_PhysicsTriggers(benchmark::State& state) {
    // The same mesh size as the larger BM_PhysicsStepCar run, so the difference between the two is
    // the cost of the gates.
    RunCar(state, 100000, static_cast<int>(state.range(0)));
}
}  // namespace

BENCHMARK(BM_PhysicsStepCar)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
// 50 trigger volumes along the car's path on the 100,000-triangle track.
BENCHMARK(BM_PhysicsTriggers)->Arg(50)->Unit(benchmark::kMicrosecond);
