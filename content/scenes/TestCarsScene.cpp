/*
 * Builds a walled yard with a ramp, places three differently built cars in a row, and adds touch
 * controls, a sun and a chase camera. The cars come from builders in TestCars.h, and Build passes
 * the results on: the first car goes to the on-screen controls and the second becomes the camera's
 * target. The cars must therefore be built before the controls and the camera. Pad presses reach
 * the first car through member function pointers, while the joystick is a component on its own
 * widget.
 */
#include "content/scenes/TestCarsScene.h"

#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/cars/TestCars.h"
#include "content/kit/UiBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/RectTransform.h"
#include "game/driving/Car.h"
#include "game/driving/CarController.h"
#include "game/driving/SimpleCarCamera.h"

namespace {
constexpr float kYardHalf = 60.0f;
const Color kPad(0.08f, 0.1f, 0.14f, 0.55f);

// The mesh and the collider take the same size, so what is seen is what is hit. The position is
// the box's centre: a wall 1.4 high is placed at 0.7 to stand on the ground.
void Block(Scene& scene, std::string name, int layer, Vector3 size, Vector3 at, uint32_t colour,
           Vector3 euler = Vec3::zero) {
    GameObject& g = scene.Create(std::move(name));
    g.layer = layer;
    g.transform().SetPosition(at);
    g.transform().SetEulerAngles(euler);
    g.AddComponent<MeshFilter>().mesh = std::make_shared<Mesh>(Primitives::Box(size));
    g.AddComponent<MeshRenderer>().material = std::make_shared<Material>(Color::Hex(colour));
    g.AddComponent<BoxCollider>().size = size;
}

void BuildYard(Scene& scene) {
    const float side = 2.0f * kYardHalf;
    GameObject& ground = scene.Create("Ground");
    ground.layer = kGroundLayer;
    ground.AddComponent<MeshFilter>().mesh = std::make_shared<Mesh>(Primitives::Plane(side, side, 16));
    ground.AddComponent<MeshRenderer>().material = std::make_shared<Material>(Color::Hex(0x5d6670));
    auto& slab = ground.AddComponent<BoxCollider>();
    // The visible ground is a thin plane, so the collider gets a thickness of 1 and is lowered by
    // half of it. Its top face then lies at height 0, level with the plane.
    slab.size = {side, 1.0f, side};
    slab.center = {0.0f, -0.5f, 0.0f};
    for (float s : {-1.0f, 1.0f}) {
        Block(scene, "Wall", kTrackLayer, {side, 1.4f, 1.0f}, {0.0f, 0.7f, s * kYardHalf}, 0xd94f4f);
        Block(scene, "Wall", kTrackLayer, {1.0f, 1.4f, side}, {s * kYardHalf, 0.7f, 0.0f}, 0xd94f4f);
    }
    // Rises towards +z to about 2.9 m and drops off, for jumps and flips.
    Block(scene, "Ramp", kGroundLayer, {10.0f, 0.5f, 14.0f}, {0.0f, 1.2f, 20.0f}, 0x6f86a8,
          {-12.0f, 0.0f, 0.0f});
}

// The car's member function is called with true when the pad is pressed and with false when it is
// let go, so fn must handle both.
OnScreenButton& HoldPad(UiNode& canvas, const char* name, Vector2 position, Ref<Car> car,
                        void (Car::*fn)(bool)) {
    UiNode node = canvas.Child(name).At({1, 0}, position, {150, 150});
    node.Box(kPad, 18.0f);
    node.Child("Label").Fill().Label(name, 26, Color(1, 1, 1, 0.9f), TextAnchor::MiddleCenter, true);
    auto& pad = node.object().AddComponent<OnScreenButton>();
    // The listener keeps its own handle and tests it, so a press or release after the car is gone
    // does nothing.
    pad.onHoldChanged.AddListener([car, fn](bool held) {
        if (car) (car.get()->*fn)(held);
    });
    return pad;
}

void BuildControls(Scene& scene, Car& car) {
    UiNode canvas = MakeCanvas(scene, "Controls");
    UiNode stick = canvas.Child("Joystick").At({0, 0}, {200, 190}, {260, 260});
    // A radius of half the width makes the pad round. The knob on top ignores raycasts, so a touch
    // on it still reaches the Joystick on the pad.
    stick.Box(kPad, 130.0f);
    UiNode knob = stick.Child("Knob").At({0.5f, 0.5f}, {0, 0}, {100, 100});
    knob.Box(Color(1, 1, 1, 0.35f), 50.0f).raycastTarget = false;
    Joystick& joystick = stick.object().AddComponent<Joystick>();
    joystick.handle = &knob.rect();
    // The test car's steering control, hidden while it flies.
    car.SteerWheel = &stick.object();
    HoldPad(canvas, "Pedal", {-110, 110}, car, &Car::OnPadel);
    HoldPad(canvas, "Brake", {-280, 110}, car, &Car::OnBrake);
    canvas.Child("Keys")
        .At({0.5f, 1}, {0, -20}, {900, 30}, {0.5f, 1})
        .Label("W/S/A/D or the stick drive the red car; Pedal and Brake drive the blue one", 20,
               Color(1, 1, 1, 0.8f));
}

void BuildLightAndCamera(Scene& scene, Transform& target) {
    GameObject& sun = scene.Create("Sun");
    sun.transform().SetEulerAngles({50.0f, -35.0f, 0.0f});
    sun.AddComponent<Light>().color = Color::Hex(0xfff1dc);

    GameObject& cam = scene.Create("Main Camera");
    cam.tag = "MainCamera";
    // Starts behind and above the target, so the first frame already frames the car.
    cam.transform().SetPosition(target.position() + Vector3(0.0f, 2.5f, -6.8f));
    cam.AddComponent<Camera>().farClipPlane = 400.0f;
    cam.AddComponent<SimpleCarCamera>().target = &target;
}

void Build(Scene& scene) {
    RegisterLayers();
    RenderSettings::Reset();
    BuildYard(scene);
    const float y = kTestCarRideHeight;
    // The cars stand 6 apart. Only the middle one, at x = 0, is in line with the ramp, which spans
    // x from -5 to 5.
    Car& car = BuildTestCar(scene, {-6.0f, y, -30.0f}, 0.0f);
    CarController& wheels = BuildWheelColliderCar(scene, {0.0f, y, -30.0f}, 0.0f);
    BuildArcadeCar(scene, {6.0f, y, -30.0f}, 0.0f);
    BuildControls(scene, car);
    BuildLightAndCamera(scene, wheels.transform());
}
}  // namespace

void RegisterTestCarsScene() {
    SceneManager::Register(kTestCarsScene, kTestCarsBuildIndex, Build);
}
