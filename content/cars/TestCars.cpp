/*
 * Assembles three drivable test cars from code, each with a different controller component. The
 * builders share one course: a look is chosen, Chassis makes the root with body mesh, box collider
 * and rigid body, and then wheels and tyre marks are hung on the root and handed to the
 * controller's fields. Wheel positions come from WheelSpots, whose order the builders rely on when
 * they pick wheels by index.
 */
#include "content/cars/TestCars.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/cars/CarMeshes.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/driving/ArcadeCarController.h"
#include "game/driving/Car.h"
#include "game/driving/CarController.h"
#include "game/driving/Wheel.h"

namespace {
// Used for the drawn wheels, the wheel colliders and the contact height alike, so that they agree.
constexpr float kWheelRadius = 0.3f;
// The wheel bottoms, in the car's axes, where the meshes put them.
constexpr float kContactY = CarMeshes::kWheelDrop - kWheelRadius;
// Over the wheel centre by the length the default spring keeps under a test car's weight.
constexpr float kSuspensionTop = CarMeshes::kWheelDrop + 0.075f;

// Sets paint and style only; the dimensions and mass stay at the tuning's defaults.
CarTuning Look(uint32_t paint, CarBodyStyle style) {
    CarTuning t;
    t.paint = paint;
    t.style = style;
    return t;
}

// Front right, front left, rear right, rear left, at wheel-centre height.
std::array<Vector3, 4> WheelSpots(const CarTuning& t) {
    const float x = 0.5f * t.track;
    const float z = 0.5f * t.wheelBase;
    const float y = CarMeshes::kWheelDrop;
    // Builders take 0 and 1 as the front pair and 2 and 3 as the rear, so a new order would swap
    // steering, smoke and marks. A track of 1.4 and a wheelbase of 2.4 put the first wheel at x
    // 0.7, z 1.2.
    return {Vector3{x, y, z}, Vector3{-x, y, z}, Vector3{x, y, -z}, Vector3{-x, y, -z}};
}

GameObject& Part(Scene& scene, std::string name, Transform& parent, Vector3 at) {
    GameObject& g = scene.Create(std::move(name), &parent);
    // Copied at creation, so the parent's layer must be set before its parts are made; a later
    // change does not reach them.
    g.layer = parent.gameObject().layer;
    g.transform().SetLocalPosition(at);
    return g;
}

MeshRenderer& Draw(GameObject& g, Mesh mesh) {
    g.AddComponent<MeshFilter>().mesh = std::make_shared<Mesh>(std::move(mesh));
    auto& r = g.AddComponent<MeshRenderer>();
    // White leaves the colours stored in the mesh as they are.
    r.material = std::make_shared<Material>(Color::white);
    return r;
}

// Root with body, box collider over the wheels' bottoms and rigid body.
GameObject& Chassis(Scene& scene, const std::string& name, const CarTuning& t, Vector3 at, float yaw,
                    float colliderBottom) {
    GameObject& root = scene.Create(name);
    // Set before the first Part call, which copies it.
    root.layer = kCarLayer;
    root.transform().SetPosition(at);
    root.transform().SetEulerAngles({0.0f, yaw, 0.0f});
    Draw(Part(scene, "Body", root.transform(), Vec3::zero), CarMeshes::Body(t));
    auto& box = root.AddComponent<BoxCollider>();
    const float top = 0.75f;
    // The box spans from colliderBottom up to `top`. With a bottom of -0.15 it is 0.9 high and
    // centred at 0.3, which reaches from -0.15 to 0.75.
    box.size = {t.width, top - colliderBottom, t.length};
    box.center = {0.0f, 0.5f * (top + colliderBottom), 0.0f};
    auto& rb = root.AddComponent<Rigidbody>();
    rb.mass = t.mass;
    rb.angularDrag = 0.5f;
    return root;
}

TrailRenderer& TyreMark(Scene& scene, Transform& parent, Vector3 at) {
    auto& trail = Part(scene, "Tyre Mark", parent, at).AddComponent<TrailRenderer>();
    trail.alignment = TrailAlignment::Ground;
    // Starts switched off; the mark is drawn only while something turns emitting on.
    trail.emitting = false;
    trail.time = 6.0f;
    trail.startWidth = trail.endWidth = 0.24f;
    // Spaces the points out to bound their number: at 15 units a second, six seconds cover 90
    // units, or about 300 points.
    trail.minVertexDistance = 0.3f;
    trail.colorGradient.colorKeys = {{Color::Hex(0x18181a), 0.0f}, {Color::Hex(0x18181a), 1.0f}};
    trail.colorGradient.alphaKeys = {{0.8f, 0.0f}, {0.0f, 1.0f}};
    return trail;
}

void TyreSmoke(ParticleSystem& ps) {
    ParticlePresets::Smoke(ps);
    // Set after the preset so that it has the last word: no smoke until it is asked for.
    ps.playOnAwake = false;
}

const Prefab& SmokePrefab() {
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid for every car.
    static const Prefab smoke{"Tyre Smoke",
                              [](GameObject& root) { TyreSmoke(root.AddComponent<ParticleSystem>()); }};
    return smoke;
}
}  // namespace

Car& BuildTestCar(Scene& scene, Vector3 at, float yaw) {
    const CarTuning t = Look(0x2f7fe0, CarBodyStyle::Hatchback);
    // The box goes right down to the tyre bottoms, since the wheels here are only meshes and
    // sensors without colliders of their own.
    GameObject& root = Chassis(scene, "Test Car", t, at, yaw, kContactY);
    Car& car = root.AddComponent<Car>();
    car.IncSpeed = 0.8f;
    car.DecSpeed = 0.6f;
    // A mask with one bit per layer, not a layer number. It is set before the loop, which copies
    // it to the sensors.
    car.groundLayer = 1 << kGroundLayer;
    // The stunt ray must reach past the tyres to the road.
    car.raycastDistance = 0.2f - kContactY + 0.15f;
    const auto spots = WheelSpots(t);
    for (size_t i = 0; i < spots.size(); ++i) {
        Transform& wheel = Part(scene, "Wheel", root.transform(), spots[i]).transform();
        Draw(wheel.gameObject(), CarMeshes::Wheel(t, kWheelRadius));
        if (i == 0) car.FRWheel = &wheel;
        if (i == 1) car.FLWheel = &wheel;
        if (i >= 2) car.RearWheel.emplace_back(wheel);
        // The sensor sits just over the tyre's bottom, so its short ray finds the road.
        const Vector3 base{spots[i].x, kContactY + 0.03f, spots[i].z};
        Wheel& sensor = Part(scene, "Wheel Sensor", root.transform(), base).AddComponent<Wheel>();
        sensor.groundLayer = car.groundLayer;
        car.wheels.emplace_back(sensor);
        // The front wheels are done; only the rear pair gets smoke and tyre marks, added in the
        // same right, left order.
        if (i < 2) continue;
        GameObject& smoke = Part(scene, "Drift Smoke", root.transform(), base);
        // The half turn points the smoke to the rear, and the 25 degrees tilt it.
        smoke.transform().SetLocalEulerAngles({-25.0f, 180.0f, 0.0f});
        auto& ps = smoke.AddComponent<ParticleSystem>();
        TyreSmoke(ps);
        car.smokeParticle.emplace_back(ps);
        // Hung on the root at 0.02 above the tyre bottom, not on the wheel, so a turning wheel
        // does not carry it round.
        car.tireMark.emplace_back(TyreMark(scene, root.transform(), {base.x, kContactY + 0.02f, base.z}));
    }
    return car;
}

CarController& BuildWheelColliderCar(Scene& scene, Vector3 at, float yaw) {
    const CarTuning t = Look(0xe2412f, CarBodyStyle::Coupe);
    // Here the box ends at -0.15 instead of at the tyre bottoms: the wheel colliders' springs must
    // carry the car, and a box touching the road would take the load from them.
    GameObject& root = Chassis(scene, "Wheel Collider Car", t, at, yaw, -0.15f);
    CarController& car = root.AddComponent<CarController>();
    car.smokePrefab = SmokePrefab();
    car.motorPower = 900.0f;
    car.brakePower = 3000.0f;
    // Steering shrinks as the curve's input grows: 30 at 0, 12 at 15 and 5 at 40.
    car.steeringCurve = AnimationCurve::Smooth({{0.0f, 30.0f}, {15.0f, 12.0f}, {40.0f, 5.0f}});
    const auto spots = WheelSpots(t);
    // These arrays point at the controller's own fields, so writing through them fills it in.
    // Their order has to match WheelSpots, as one index serves all three.
    std::array<Ref<WheelCollider>*, 4> colliders = car.colliders.all();
    std::array<Ref<MeshRenderer>*, 4> meshes = car.wheelMeshes.all();
    for (size_t i = 0; i < spots.size(); ++i) {
        // The suspension top sits so that the loaded spring holds the wheel where the body
        // mesh expects it.
        GameObject& mount =
            Part(scene, "Wheel Collider", root.transform(), {spots[i].x, kSuspensionTop, spots[i].z});
        auto& wheel = mount.AddComponent<WheelCollider>();
        wheel.radius = kWheelRadius;
        wheel.suspensionDistance = 0.3f;
        // Limited to the ground layer, so the wheels do not take the car's own box for road.
        wheel.layerMask = 1 << kGroundLayer;
        *colliders[i] = &wheel;
        *meshes[i] =
            &Draw(Part(scene, "Wheel", root.transform(), spots[i]), CarMeshes::Wheel(t, kWheelRadius));
    }
    // Indices 2 and 3 are the rear right and rear left wheels.
    const Vector3 rr = spots[2], rl = spots[3];
    car.WheelTrail.RRWheelT = &TyreMark(scene, root.transform(), {rr.x, kContactY + 0.02f, rr.z});
    car.WheelTrail.RLWheelT = &TyreMark(scene, root.transform(), {rl.x, kContactY + 0.02f, rl.z});
    return car;
}

ArcadeCarController& BuildArcadeCar(Scene& scene, Vector3 at, float yaw) {
    const CarTuning t = Look(0x3ccf5a, CarBodyStyle::Hatchback);
    // As the wheels below are drawn only, the box itself has to reach the road.
    GameObject& root = Chassis(scene, "Arcade Car", t, at, yaw, kContactY);
    for (const Vector3& spot : WheelSpots(t))
        Draw(Part(scene, "Wheel", root.transform(), spot), CarMeshes::Wheel(t, kWheelRadius));
    ArcadeCarController& car = root.AddComponent<ArcadeCarController>();
    const auto spots = WheelSpots(t);
    // The first trail belongs to the rear right wheel, the second to the rear left.
    car.trailRenderer = &TyreMark(scene, root.transform(), {spots[2].x, kContactY + 0.02f, spots[2].z});
    car.trailRenderer2 = &TyreMark(scene, root.transform(), {spots[3].x, kContactY + 0.02f, spots[3].z});
    return car;
}
