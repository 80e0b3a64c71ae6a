/*
 * Builds a small drivable car in code and keeps pointers to its parts, so the driving tests can
 * set state and read it back. The constructor prepares storage, layers and systems. Build must
 * then run before any of the pointers are used, since it fills them while the scene loads. The
 * tests step the world from there, usually settling the car first.
 */
#include "CarRig.h"

#include "app/Systems.h"
#include "content/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"

CarRig::CarRig() {
    // Layers get their names here, ahead of the lookup of "Ground" by name in Build.
    Prefs::UseMemory();
    RegisterLayers();
    InstallSystems(world, {.uiInput = false, .adverts = false, .net = false, .notifications = false});
}

// The size goes on the collider and the position is its centre: the default 2 m height placed at y
// 0.5 spans -0.5 to 1.5.
GameObject& CarRig::Wall(Scene& s, const char* tag, Vector3 at, Vector3 size) {
    GameObject& g = s.Create(tag);
    g.tag = tag;
    g.layer = kTrackLayer;
    g.transform().SetPosition(at);
    g.AddComponent<BoxCollider>().size = size;
    return g;
}

void CarRig::Build(RigOptions options, const std::function<void(Scene&)>& extra) {
    // Must match the name given to the car's root object below.
    Prefs::SetString("last_car_selected", "Car 1");
    // Zero counts as a value and is stored; only a negative health is skipped.
    if (options.health >= 0.0f) Prefs::SetFloat("-car1_-health", options.health);
    Load([&](Scene& s) {
        if (options.ground) {
            GameObject& ground = s.Create("Ground");
            ground.layer = kGroundLayer;
            auto& slab = ground.AddComponent<BoxCollider>();
            slab.size = {400.0f, 1.0f, 400.0f};
            // Half the 1 m thickness down, so the top face lies at y = 0.
            slab.center = {0.0f, -0.5f, 0.0f};
        }
        GameObject& frontObject = s.Create("Car Front");
        front = &frontObject.AddComponent<ActiveCar>();

        GameObject& root = s.Create("Car 1", &frontObject.transform());
        root.tag = "Player";
        root.layer = kCarLayer;
        // The box below starts 0.62 + 0.2 - 0.45 = 0.37 m above the ground, which leaves the ray
        // points room to carry the car.
        root.transform().SetPosition({0.0f, 0.62f, 0.0f});
        body = &root.AddComponent<Rigidbody>();
        body->mass = 1000.0f;
        body->angularDrag = 4.0f;
        body->SetCenterOfMass({0.0f, -0.2f, 0.0f});
        auto& box = root.AddComponent<BoxCollider>();
        box.center = {0.0f, 0.2f, 0.0f};
        box.size = {1.7f, 0.9f, 3.9f};
        car = &root.AddComponent<CarSystem>();
        car->drivableLayer = LayerMask::GetMask("Ground");
        car->turningCurve = AnimationCurve::Linear(0.0f, 0.3f, 1.0f, 0.2f);
        car->boostUsage = 0.5f;
        // Front left, front right, rear left, rear right. The loop relies on the front pair coming
        // first, and rayPoints and wheels share this order.
        const Vector3 corners[4] = {
            {-0.8f, 0, 1.25f}, {0.8f, 0, 1.25f}, {-0.8f, 0, -1.25f}, {0.8f, 0, -1.25f}};
        for (int i = 0; i < 4; ++i) {
            car->rayPoints.emplace_back(s.Create("Ray", &root.transform()).transform());
            car->rayPoints.back()->SetLocalPosition(corners[i]);
            Transform* holder = &root.transform();
            // A front wheel hangs under its own pivot, 0.285 m below the ray point; a rear wheel
            // hangs straight from the root.
            if (i < 2) {
                GameObject& pivot = s.Create("Pivot", &root.transform());
                pivot.transform().SetLocalPosition(corners[i] + Vector3(0.0f, -0.285f, 0.0f));
                car->frountWheels.emplace_back(pivot.transform());
                holder = &pivot.transform();
            }
            car->wheels.emplace_back(s.Create("Wheel", holder).transform());
        }
        car->ThrottlePoint = &s.Create("Throttle Point", &root.transform()).transform();
        // Same local point as the centre of mass set above; keep the two equal, or a push here
        // would also pitch the car.
        car->ThrottlePoint->SetLocalPosition({0.0f, -0.2f, 0.0f});
        front->AllCar.emplace_back(*car);

        if (options.supervisor) {
            GameObject& wallets = s.Create("Wallets");
            money = &wallets.AddComponent<Money>();
            diamond = &wallets.AddComponent<Diamond>();
            front->money = money;
            front->diamond = diamond;
            GameObject& gate = s.Create("Run Supervisor");
            gate.transform().SetPosition({0.0f, 0.0f, 100.0f});
            supervisor = &gate.AddComponent<GameManager>();
            supervisor->activeCar = front;
            supervisor->_money = money;
            supervisor->_diamond = diamond;
            // Longer than any time a test steps through, so a car left standing does not reach it.
            supervisor->afkTime = 1e9f;
            GameObject& retry = s.Create("Retry Slider");
            supervisor->RetrySlider = &retry.AddComponent<Slider>();
        }
        // Runs last, so it can already use the car, the front and the supervisor, yet still inside
        // the load callback.
        if (extra) extra(s);
    });
}
