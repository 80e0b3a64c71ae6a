/*
 * Assembles a drivable car under `front`: a root with rigid body, collider and CarSystem, and
 * below it the drawn meshes, wheels, effects and sounds. The tuning supplies sizes and handling,
 * and the pieces are linked by adding references to CarSystem's lists. The order of those
 * additions matters, because entry i of rayPoints and of wheels stands for the same corner. Meshes
 * come from CarMeshCache and may be shared with another car, while the materials are made anew
 * here, so changing one stays with this car.
 */
#include "content/cars/CarModel.h"

#include <memory>

#include "content/Layers.h"
#include "content/audio/SoundBank.h"
#include "content/cars/CarMeshCache.h"
#include "content/cars/CarMeshes.h"
#include "content/cars/CarParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/driving/CarSoundSystem.h"
#include "game/driving/CarSystem.h"

namespace {
GameObject& Child(Scene& scene, std::string name, Transform& parent, Vector3 at, int layer) {
    GameObject& g = scene.Create(std::move(name), &parent);
    g.transform().SetLocalPosition(at);
    g.layer = layer;
    return g;
}

void Draw(GameObject& g, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    g.AddComponent<MeshFilter>().mesh = std::move(mesh);
    g.AddComponent<MeshRenderer>().material = std::move(material);
}

AudioSource& Sound(Scene& scene, Transform& parent, std::string name, const char* clip, bool loop) {
    AudioSource& s = Child(scene, std::move(name), parent, Vec3::zero, parent.gameObject().layer)
                         .AddComponent<AudioSource>();
    s.clip = SoundBank::Get().Clip(clip);
    s.loop = loop;
    // A loop starts by itself and runs on, to be shaped by its volume; a one-shot stays silent
    // until something plays it.
    s.playOnAwake = loop;
    return s;
}

Gradient HealthColours() {
    Gradient g;
    // Green is at 0 and red at 1, so the value looked up has to rise with damage for the colour to
    // turn red as health runs out.
    g.colorKeys = {{Color::Hex(0x3ccf5a), 0.0f}, {Color::Hex(0xf2c230), 0.55f}, {Color::Hex(0xe0402c), 1.0f}};
    return g;
}

// Called once for each rear wheel, left first, so DriftingSmoke and SkidMark get their entries in
// the same order. Both effects start switched off.
void AddSkidAndSmoke(Scene& scene, CarSystem& car, Transform& root, float x, float z, int layer) {
    GameObject& smoke = Child(scene, "Drift Smoke", root, {x, -0.5f, z - 0.2f}, layer);
    smoke.transform().SetLocalEulerAngles({-25.0f, 180.0f, 0.0f});
    auto& ps = smoke.AddComponent<ParticleSystem>();
    ParticlePresets::Smoke(ps);
    ps.playOnAwake = false;
    car.DriftingSmoke.emplace_back(ps);

    GameObject& mark = Child(scene, "Skid Mark", root, {x, -0.57f, z}, layer);
    auto& trail = mark.AddComponent<TrailRenderer>();
    trail.alignment = TrailAlignment::Ground;
    trail.emitting = false;
    trail.time = 8.0f;
    trail.startWidth = trail.endWidth = 0.26f;
    trail.minVertexDistance = 0.3f;
    trail.colorGradient.colorKeys = {{Color::Hex(0x18181a), 0.0f}, {Color::Hex(0x18181a), 1.0f}};
    // A mark fades along its length, from 0.8 at the fresh end to nothing at the oldest, so to
    // about 0.4 halfway.
    trail.colorGradient.alphaKeys = {{0.8f, 0.0f}, {0.0f, 1.0f}};
    car.SkidMark.emplace_back(trail);
}

void AddSpeedStreaks(Scene& scene, CarSystem& car, Transform& root, const CarTuning& t) {
    // The emitter sits 2.5 ahead of the nose, so at z = 4.5 for a car 4 long, and is turned round
    // to send the streaks back past the car.
    GameObject& g = Child(scene, "Speed Effect", root, {0.0f, 0.4f, t.length * 0.5f + 2.5f}, kTopLayer);
    g.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto& ps = g.AddComponent<ParticleSystem>();
    ps.playOnAwake = false;
    ps.rateOverTime = 60.0f;
    ps.startLifetime = {0.25f, 0.45f};
    ps.startSpeed = {28.0f, 40.0f};
    ps.startSize = {0.04f, 0.08f};
    ps.startColor = Color(0.85f, 0.95f, 1.0f, 0.8f);
    ps.shape = ParticleShape::Cone;
    ps.shapeAngle = 12.0f;
    ps.shapeRadius = 1.6f;
    ps.simulationSpace = SimulationSpace::Local;
    ps.renderMode = ParticleRenderMode::Stretched;
    ps.lengthScale = 0.06f;
    ps.additive = true;
    car.SpeedEffect = &ps;
}
}  // namespace

CarSystem& BuildCar(Scene& scene, Transform& front, const CarTuning& t) {
    GameObject& root = scene.Create(t.name, &front);
    root.tag = "Player";
    root.layer = kCarLayer;
    Transform& body = root.transform();

    auto& rb = root.AddComponent<Rigidbody>();
    rb.mass = t.mass;
    rb.drag = t.drag;
    rb.angularDrag = t.angularDrag;
    rb.SetCenterOfMass(t.centerOfMass);
    auto& box = root.AddComponent<BoxCollider>();
    // The box spans y from -0.25 to 0.65. Its underside stays above the wheel centres at -0.285,
    // which leaves room for the springs to carry the car.
    box.center = {0.0f, 0.2f, 0.0f};
    box.size = {t.width, 0.9f, t.length};

    auto paint = std::make_shared<Material>(Color::white, t.name + " Paint");
    paint->smoothness = 0.65f;
    Draw(Child(scene, "Body", body, Vec3::zero, kCarLayer), CarMeshCache::Body(t), paint);
    auto glow = std::make_shared<Material>(Color::white, t.name + " Lights");
    glow->emission = Color(0.9f, 0.8f, 0.6f);
    Draw(Child(scene, "Lights", body, Vec3::zero, kCarLayer), CarMeshCache::Lights(t), glow);

    CarSystem& car = root.AddComponent<CarSystem>();
    car.drivableLayer = LayerMask::GetMask("Ground");
    car.springStiffness = t.springStiffness;
    car.damperStiffness = t.damperStiffness;
    car.SteerStrength = t.steerStrength;
    car.turningCurve = AnimationCurve::Smooth(t.turningCurve);
    car.maxSpeed = t.maxSpeed;
    car.acceleration = t.acceleration;
    // Two different drags: the tuning's `drag` went to the Rigidbody above, and CarSystem's `drag`
    // takes the tuning's `grip`.
    car.drag = t.grip;
    car.minSidewayVelocityDrifting = t.driftSideSpeed;
    car.boostUsage = t.boostUsage;
    car.maxBoostEffect = t.maxBoostEffect;
    car.speedFactor = t.speedFactor;
    car.CrashSystem.saveKey = t.healthKey;
    car.CrashSystem.gradient = HealthColours();

    // Front wheels first: the wheel visuals steer entries 0 and 1.
    auto wheelMesh = CarMeshCache::Wheel(t, car.wheelRadius);
    auto rubber = std::make_shared<Material>(Color::white, t.name + " Wheels");
    const float x = t.track * 0.5f, z = t.wheelBase * 0.5f;
    const Vector3 corners[4] = {{-x, 0, z}, {x, 0, z}, {-x, 0, -z}, {x, 0, -z}};
    const char* names[4] = {"Front Left", "Front Right", "Rear Left", "Rear Right"};
    for (int i = 0; i < 4; ++i) {
        const std::string name = names[i];
        car.rayPoints.emplace_back(Child(scene, name + " Ray", body, corners[i], kCarLayer).transform());
        const Vector3 hub = corners[i] + Vector3(0.0f, CarMeshes::kWheelDrop, 0.0f);
        Transform* holder = &body;
        Vector3 local = hub;
        // A front wheel hangs from a pivot at the hub, so steering can turn the pivot while the
        // wheel spins about its own axle. The pivot already has the hub's offset, hence the zero
        // local position; a rear wheel takes the offset itself.
        if (i < 2) {
            GameObject& pivot = Child(scene, name + " Pivot", body, hub, kCarLayer);
            car.frountWheels.emplace_back(pivot.transform());
            holder = &pivot.transform();
            local = Vec3::zero;
        }
        GameObject& wheel = Child(scene, name + " Wheel", *holder, local, kCarLayer);
        Draw(wheel, wheelMesh, rubber);
        car.wheels.emplace_back(wheel.transform());
    }
    // At the centre of mass, a push moves the car without pitching or turning it.
    car.ThrottlePoint = &Child(scene, "Throttle Point", body, t.centerOfMass, kCarLayer).transform();
    for (int side : {0, 1}) AddSkidAndSmoke(scene, car, body, side ? x : -x, -z, kCarLayer);
    AddSpeedStreaks(scene, car, body, t);

    GameObject& sounds = Child(scene, "Sounds", body, Vec3::zero, kCarLayer);
    for (const char* clip : {Sounds::kHitThump, Sounds::kHitClank, Sounds::kHitCrunch})
        car.CollisonSound.sounds.push_back({&Sound(scene, sounds.transform(), clip, clip, false), 0.5f});
    car.boostCollectSound = &Sound(scene, sounds.transform(), "Boost Collect", Sounds::kCombo, false);
    auto& audio = root.AddComponent<CarSoundSystem>();
    audio.car = &car;
    audio.maxCarVolium = 0.55f;
    audio.CarSound = &Sound(scene, sounds.transform(), "Engine", Sounds::kEngine, true);
    audio.CarDriftSound = &Sound(scene, sounds.transform(), "Drift", Sounds::kTyreSqueal, true);
    // The squeal loop plays from the start but muted, so raising the volume is enough to hear it.
    audio.CarDriftSound->volume = 0.0f;
    // Dress works on the root and the children built above, so it comes after them; AddCarLook
    // relies on the parts it adds.
    CarParts::Dress(scene, root, t);
    return car;
}
