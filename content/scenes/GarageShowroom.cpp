/*
 * Lays out the garage room in the scene it is given and returns pointers to the display cars.
 * BuildShowroom sets up sun, camera, floor, walls and turntable, then has DisplayCar assemble one
 * car for each entry of the tuning table. Parts get their mesh and material through the Draw
 * helpers, which also hang them under a parent. The cars share one spot on the turntable, so the
 * last step uses the stored car name to decide which is active.
 */
#include "content/scenes/GarageShowroom.h"

#include <memory>
#include <string>
#include <utility>

#include "content/Layers.h"
#include "content/cars/CarMeshCache.h"
#include "content/cars/CarMeshes.h"
#include "content/tuning/CarsTuning.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Primitives.h"
#include "game/driving/CarSystem.h"

namespace {
// Half the side of the square floor: the room measures 28 by 28, with its walls centred 14 from
// the middle.
constexpr float kRoomHalf = 14.0f;
constexpr float kWallHeight = 7.0f;
constexpr float kTurntableRadius = 3.6f;
constexpr float kTurntableHeight = 0.25f;
/// The display car stands turned towards the camera, as on a showroom's turntable.
constexpr float kDisplayYaw = 150.0f;

// Returns the new object so that a caller can set its layer or position in the same statement.
GameObject& Draw(Scene& scene, std::string name, Transform* parent, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material) {
    GameObject& g = scene.Create(std::move(name), parent);
    g.AddComponent<MeshFilter>().mesh = std::move(mesh);
    g.AddComponent<MeshRenderer>().material = std::move(material);
    return g;
}

// For a freshly made mesh, such as a primitive: moves it into shared ownership and passes it to
// the overload above.
GameObject& Draw(Scene& scene, std::string name, Transform* parent, Mesh mesh,
                 std::shared_ptr<Material> material) {
    return Draw(scene, std::move(name), parent, std::make_shared<Mesh>(std::move(mesh)), std::move(material));
}

std::shared_ptr<Material> Paint(uint32_t hex) {
    return std::make_shared<Material>(Color::Hex(hex));
}

// The root takes the tuning entry's name, which BuildShowroom later compares with the stored
// choice. The layer is set on the root and again on each part.
GameObject& DisplayCar(Scene& scene, Transform& turntable, const CarTuning& t) {
    GameObject& car = scene.Create(t.name, &turntable);
    car.layer = kCarLayer;
    // A temporary CarSystem is made just to read its default wheel radius, so the display follows
    // that default if it changes.
    const float radius = CarSystem{}.wheelRadius;
    // The tyres stand on the turntable's top.
    car.transform().SetLocalPosition({0.0f, kTurntableHeight * 0.5f - CarMeshes::kWheelDrop + radius, 0.0f});
    car.transform().SetLocalEulerAngles({0.0f, kDisplayYaw, 0.0f});
    Draw(scene, "Body", &car.transform(), CarMeshCache::Body(t), Paint(0xffffff)).layer = kCarLayer;
    auto glow = std::make_shared<Material>(Color::white);
    glow->emission = Color(0.9f, 0.8f, 0.6f);
    Draw(scene, "Lights", &car.transform(), CarMeshCache::Lights(t), glow).layer = kCarLayer;
    auto rubber = Paint(0xffffff);
    // Wheels sit half the track to each side and half the wheelbase fore and aft: a track of 1.6
    // and a wheelbase of 2.6 give x of 0.8 and z of 1.3, each with both signs.
    const float x = t.track * 0.5f, z = t.wheelBase * 0.5f;
    for (Vector3 corner : {Vector3{-x, 0, z}, Vector3{x, 0, z}, Vector3{-x, 0, -z}, Vector3{x, 0, -z}}) {
        GameObject& wheel = Draw(scene, "Wheel", &car.transform(), CarMeshCache::Wheel(t, radius), rubber);
        wheel.layer = kCarLayer;
        // This kWheelDrop cancels the one subtracted in the car's height. The wheel's centre ends
        // at 0.125 + 0.125 + radius, so the tyre's lowest point is at 0.25, the turntable's top.
        wheel.transform().SetLocalPosition(corner + Vector3(0.0f, CarMeshes::kWheelDrop, 0.0f));
    }
    return car;
}
}  // namespace

std::vector<GameObject*> BuildShowroom(Scene& scene) {
    GameObject& sun = scene.Create("Sun");
    sun.transform().SetEulerAngles({45.0f, -30.0f, 0.0f});
    Light& light = sun.AddComponent<Light>();
    light.color = Color::Hex(0xfff4e6);
    light.intensity = 1.1f;

    GameObject& cam = scene.Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0.0f, 2.3f, -7.2f});
    // Needs the position set first, since the direction is worked out from where the camera
    // stands.
    cam.transform().LookAt({0.0f, 0.9f, 0.0f});
    Camera& camera = cam.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::Hex(0x1c2430);
    camera.fieldOfView = 45.0f;
    cam.AddComponent<PostEffect>().bloom = true;

    Draw(scene, "Floor", nullptr,
         Primitives::Plane(2.0f * kRoomHalf, 2.0f * kRoomHalf, 12, Color::Hex(0x3a4350)), Paint(0xffffff));
    // One material serves the three walls: far, left and right. The side behind the camera, at z =
    // -14, stays open.
    auto wall = Paint(0x4b5666);
    for (auto [at, size] : {std::pair{Vector3{0.0f, kWallHeight * 0.5f, kRoomHalf},
                                      Vector3{2.0f * kRoomHalf, kWallHeight, 0.4f}},
                            std::pair{Vector3{-kRoomHalf, kWallHeight * 0.5f, 0.0f},
                                      Vector3{0.4f, kWallHeight, 2.0f * kRoomHalf}},
                            std::pair{Vector3{kRoomHalf, kWallHeight * 0.5f, 0.0f},
                                      Vector3{0.4f, kWallHeight, 2.0f * kRoomHalf}}})
        Draw(scene, "Wall", nullptr, Primitives::Box(size), wall).transform().SetPosition(at);
    GameObject& turntable = Draw(
        scene, "Turntable", nullptr,
        Primitives::Cylinder(kTurntableRadius, kTurntableHeight, 48, Color::Hex(0x8a939e)), Paint(0xffffff));
    // Raised by half its height, the disc spans 0 to 0.25. DisplayCar counts on this origin at
    // mid-height.
    turntable.transform().SetPosition({0.0f, kTurntableHeight * 0.5f, 0.0f});

    std::vector<GameObject*> cars;
    const std::string selected = Prefs::GetString("last_car_selected", "");
    for (const CarTuning& t : CarsTuning::Cars()) {
        GameObject& car = DisplayCar(scene, turntable.transform(), t);
        cars.push_back(&car);
    }
    // With no stored name the first car shows; otherwise the car with that name does.
    for (GameObject* car : cars)
        car->SetActive(car->name == selected || (selected.empty() && car == cars.front()));
    return cars;
}
