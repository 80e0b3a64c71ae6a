/*
 * Assembles the test drive: an arena with props, two wallets, the selectable cars, a run
 * supervisor, the cameras and the HUD. The props carry tags, layers and trigger flags that tell
 * apart what a car touches. Build creates the objects in dependency order: the cars are collected
 * in ActiveCar first, because the supervisor, the overlay camera and the HUD are then wired to
 * that component and its car list. The same Build serves two registered scenes, which differ only
 * in pcMode, the choice between keyboard and touch.
 */
#include "content/scenes/TestDriveScene.h"

#include <limits>
#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/cars/CarModel.h"
#include "content/scenes/TestDriveHud.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/driving/SimpleCarCamera.h"
#include "game/run/GameManager.h"
#include "game/run/RunKeys.h"
#include "game/settings/SettingsManager.h"

namespace {
constexpr float kArenaHalf = 100.0f;
// Used both as the car front's starting place and as the supervisor's recovery position, so the
// two stay in step.
const Vector3 kSpawn{0.0f, 0.8f, -60.0f};

// A glow of 0 leaves the emission at its default. Each call returns a new material; blocks that
// share one are passed the same pointer.
std::shared_ptr<Material> Paint(uint32_t hex, uint32_t glow = 0) {
    auto m = std::make_shared<Material>(Color::Hex(hex));
    if (glow) m->emission = Color::Hex(glow);
    return m;
}

// A box you can see and hit, tagged for what the car does with it.
GameObject& Block(Scene& scene, std::string name, std::string tag, int layer, Vector3 size, Vector3 at,
                  std::shared_ptr<Material> material, Vector3 euler = Vec3::zero,
                  Transform* parent = nullptr) {
    // Position and angles are local to the parent. The collider gets the mesh's size and is solid
    // at first; pickups turn it into a trigger afterwards through the returned object.
    GameObject& g = scene.Create(std::move(name), parent);
    g.tag = std::move(tag);
    g.layer = layer;
    g.transform().SetLocalPosition(at);
    g.transform().SetLocalEulerAngles(euler);
    g.AddComponent<MeshFilter>().mesh = std::make_shared<Mesh>(Primitives::Box(size));
    g.AddComponent<MeshRenderer>().material = std::move(material);
    g.AddComponent<BoxCollider>().size = size;
    return g;
}

void BuildGround(Scene& scene) {
    GameObject& ground = scene.Create("Ground");
    ground.layer = kGroundLayer;
    ground.AddComponent<MeshFilter>().mesh =
        std::make_shared<Mesh>(Primitives::Plane(2.0f * kArenaHalf + 40.0f, 2.0f * kArenaHalf + 40.0f, 24));
    ground.AddComponent<MeshRenderer>().material = Paint(0x59636e);
    auto& slab = ground.AddComponent<BoxCollider>();
    slab.size = {2.0f * kArenaHalf + 40.0f, 1.0f, 2.0f * kArenaHalf + 40.0f};
    // Lowers the slab by half its thickness, so that its top face lies at height 0, level with the
    // visible plane.
    slab.center = {0.0f, -0.5f, 0.0f};
    // Painted lines so speed and slides read on the flat.
    auto line = Paint(0xd9dde2);
    // Nine lines, 20 apart, from x = -80 to x = 80. They lie 0.01 above the ground, because two
    // surfaces at the same height would flicker.
    for (int i = -4; i <= 4; ++i) {
        GameObject& stripe = scene.Create("Line", &ground.transform());
        stripe.transform().SetLocalPosition({static_cast<float>(i) * 20.0f, 0.01f, 0.0f});
        stripe.AddComponent<MeshFilter>().mesh =
            std::make_shared<Mesh>(Primitives::Plane(0.3f, 2.0f * kArenaHalf));
        stripe.AddComponent<MeshRenderer>().material = line;
    }
}

void BuildProps(Scene& scene) {
    auto wall = Paint(0xd94f4f);
    // Each pass makes two walls, one across z and one across x, so the two signs close the square.
    for (float side : {-1.0f, 1.0f}) {
        Block(scene, "Wall", "Side", kTrackLayer, {2.0f * kArenaHalf, 1.4f, 1.0f},
              {0.0f, 0.7f, side * kArenaHalf}, wall);
        Block(scene, "Wall", "Side", kTrackLayer, {1.0f, 1.4f, 2.0f * kArenaHalf},
              {side * kArenaHalf, 0.7f, 0.0f}, wall);
    }
    Block(scene, "Barrier", "Side", kTrackLayer, {0.8f, 1.2f, 50.0f}, {-45.0f, 0.6f, -10.0f}, Paint(0xf2f2f2),
          {0.0f, 20.0f, 0.0f});

    auto crate = Paint(0xc8914a);
    // Sets the crates in a zigzag: x runs -28, -24.5, -21, -17.5 while z alternates between 5 and
    // 9, and each is turned 15 degrees more than the one before.
    for (int i = 0; i < 4; ++i)
        Block(scene, "Obstacle", "Damageable", kTrackLayer, {1.6f, 1.6f, 1.6f},
              {-28.0f + 3.5f * static_cast<float>(i), 0.8f, 5.0f + 4.0f * static_cast<float>(i % 2)}, crate,
              {0.0f, 15.0f * static_cast<float>(i), 0.0f});

    // The base block alone carries the tag and the collider. The teeth below are just meshes, so
    // changing them does not change what a car hits.
    GameObject& spike = Block(scene, "Spike", "Spike", kTrackLayer, {6.0f, 0.8f, 1.0f}, {32.0f, 0.4f, -25.0f},
                              Paint(0x8c939c));
    auto tooth = std::make_shared<Mesh>(Primitives::Cylinder(0.22f, 0.5f, 5, Color::Hex(0xe6e9ee)));
    for (int i = 0; i < 10; ++i) {
        GameObject& t = scene.Create("Tooth", &spike.transform());
        // Ten teeth, 0.6 apart, run from -2.7 to 2.7 on a base 6 wide. A tooth is 0.5 high and
        // centred at 0.6, so its foot is at 0.35, slightly sunk into the base, whose top is at
        // 0.4.
        t.transform().SetLocalPosition({-2.7f + 0.6f * static_cast<float>(i), 0.6f, 0.0f});
        t.AddComponent<MeshFilter>().mesh = tooth;
        t.AddComponent<MeshRenderer>().material = Paint(0xffffff);
    }

    // The ramp rises towards +z to 2.9 m and drops off into the open.
    Block(scene, "Ramp", "Untagged", kGroundLayer, {8.0f, 0.5f, 14.0f}, {0.0f, 1.2f, 10.0f}, Paint(0x6f86a8),
          {-12.0f, 0.0f, 0.0f});

    auto boost = Paint(0x39b8ff, 0x1f8fe0);
    for (Vector3 at :
         {Vector3{0.0f, 1.0f, -30.0f}, Vector3{-50.0f, 1.0f, 45.0f}, Vector3{55.0f, 1.0f, 40.0f}}) {
        GameObject& pickup = Block(scene, "Boost", "Boost", kTrackLayer, {2.2f, 1.2f, 0.4f}, at, boost);
        // As a trigger the box reports contact without blocking, so the car drives through it
        // instead of crashing into it.
        pickup.GetComponent<BoxCollider>()->isTrigger = true;
    }

    // A money bag: the trigger is child 0 of its slot, the burst it plays child 1.
    GameObject& slot = scene.Create("Money Bag Slot");
    slot.transform().SetPosition({-20.0f, 0.0f, -45.0f});
    GameObject& bag = Block(scene, "Money Bag", "Money Bag", kTrackLayer, {1.2f, 1.2f, 1.2f},
                            {0.0f, 0.8f, 0.0f}, Paint(0xe0b43a, 0x6a4a00), Vec3::zero, &slot.transform());
    bag.GetComponent<BoxCollider>()->isTrigger = true;
    // Must be created after the bag: the child order is what tells the two apart, and swapping
    // them would make the burst child 0.
    GameObject& burst = scene.Create("Collect Burst", &slot.transform());
    burst.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto& sparks = burst.AddComponent<ParticleSystem>();
    ParticlePresets::Sparks(sparks);
    // Set after the preset, so that the preset cannot overwrite the gold colour.
    sparks.startColor = Color(1.0f, 0.85f, 0.3f, 1.0f);
}

// Needs AllCar to be complete, because the overlay camera is handed to each car in it at the end.
// The target must be the car that will be driven, or the chase camera follows a switched-off one.
void BuildLightAndCamera(Scene& scene, ActiveCar& front, Transform& target) {
    GameObject& sun = scene.Create("Sun");
    sun.transform().SetEulerAngles({50.0f, -35.0f, 0.0f});
    sun.AddComponent<Light>().color = Color::Hex(0xfff1dc);

    GameObject& cam = scene.Create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition(target.position() + Vector3(0.0f, 2.5f, -6.8f));
    auto& main = cam.AddComponent<Camera>();
    // The main camera skips the top layer and the overlay camera draws nothing else, so objects on
    // that layer are drawn once, over the finished picture.
    main.cullingMask = ~(1 << kTopLayer);
    main.farClipPlane = 600.0f;
    cam.AddComponent<PostEffect>().bloom = true;
    cam.AddComponent<SimpleCarCamera>().target = &target;

    GameObject& overlay = scene.Create("Visuals Camera", &cam.transform());
    auto& top = overlay.AddComponent<Camera>();
    top.depth = 1.0f;
    // Keeps the main camera's colours and clears just the depth, so nothing in the world can cover
    // the overlay.
    top.clearFlags = CameraClearFlags::Depth;
    top.cullingMask = 1 << kTopLayer;
    for (const Ref<CarSystem>& car : front.AllCar) car->VisualsCamera = &top;
}

void Build(Scene& scene, bool pcMode) {
    RegisterLayers();
    RenderSettings::Reset();
    RenderSettings::current().fogStartDistance = 80.0f;
    RenderSettings::current().fogEndDistance = 380.0f;
    // On a first start the first car in the list becomes the stored choice. An existing choice is
    // left alone, even if it names no car in the list.
    if (!Prefs::HasKey("last_car_selected"))
        Prefs::SetString("last_car_selected", CarsTuning::Cars()[0].name);

    BuildGround(scene);
    BuildProps(scene);

    GameObject& wallets = scene.Create("Wallets");
    Money& money = wallets.AddComponent<Money>();
    Diamond& diamond = wallets.AddComponent<Diamond>();

    GameObject& frontObject = scene.Create("Car Front");
    frontObject.transform().SetPosition(kSpawn);
    ActiveCar& front = frontObject.AddComponent<ActiveCar>();
    front.PcMode = pcMode;
    front.money = &money;
    front.diamond = &diamond;
    // Ends as the stored car, or as the first one if no name matches. The first car is taken
    // because driven is still null, and a later match replaces it: with the second of three
    // stored, the pointer goes first, second, and stays. The list must not be empty, since driven
    // is dereferenced for the camera.
    Transform* driven = nullptr;
    const std::string selected = Prefs::GetString("last_car_selected", "");
    for (const CarTuning& tuning : CarsTuning::Cars()) {
        CarSystem& car = BuildCar(scene, frontObject.transform(), tuning);
        // The car front switches on the stored car; the others stay as built.
        car.gameObject().SetActive(false);
        front.AllCar.emplace_back(car);
        if (tuning.name == selected || !driven) driven = &car.transform();
    }

    // After the car front, so that the car has its body when the supervisor starts.
    GameObject& supervisorObject = scene.Create("Run Supervisor");
    GameManager& supervisor = supervisorObject.AddComponent<GameManager>();
    // The supervisor's references are set before the HUD is built, because BuildWallets reaches
    // the balance labels' owners through _money and _diamond.
    supervisor.activeCar = &front;
    supervisor._money = &money;
    supervisor._diamond = &diamond;
    supervisor.RecoveryPos = kSpawn;
    // A test drive never ends for standing still.
    supervisor.afkTime = std::numeric_limits<float>::infinity();
    // Boost and pause from the keyboard; in touch mode the keys also hold the on-screen buttons.
    RunKeys& keys = supervisorObject.AddComponent<RunKeys>();
    keys.activeCar = &front;
    keys.gameManager = &supervisor;
    SettingsManager& settings = supervisorObject.AddComponent<SettingsManager>();

    // Both calls walk AllCar, so they come after the loop that fills it.
    BuildLightAndCamera(scene, front, *driven);
    BuildTestDriveHud(scene, front, supervisor, settings, pcMode);
}
}  // namespace

void RegisterTestDriveScene() {
    // SceneManager calls a builder with the scene alone, so a small lambda for each version
    // supplies pcMode. The versions have their own names and indices but share everything else.
    SceneManager::Register(kTestDriveScene, kTestDriveBuildIndex, [](Scene& s) { Build(s, true); });
    SceneManager::Register(kTestDriveTouchScene, kTestDriveTouchBuildIndex,
                           [](Scene& s) { Build(s, false); });
}
