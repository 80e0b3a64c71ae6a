// The driving model's cost: one physics step of a car alone on the ground, and a minute of the
// test drive with a scripted driver.
#include <benchmark/benchmark.h>

#include "app/Systems.h"
#include "content/Layers.h"
#include "content/cars/CarModel.h"
#include "content/scenes/TestDriveScene.h"
#include "content/tuning/CarsTuning.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"

namespace {
// One fixed step per frame of a scene holding the ground and one driven car. With the car's
// component switched off the same step measures the physics world alone.
void RunCarStep(benchmark::State& state, bool carEnabled) {
    Debug::SetConsoleEnabled(false);
    Prefs::UseMemory();
    RegisterLayers();
    World world;
    InstallSystems(world, {.uiInput = false, .adverts = false, .net = false, .notifications = false});
    CarSystem* car = nullptr;
    world.LoadSceneNow("Car Bench", [&](Scene& s) {
        GameObject& ground = s.Create("Ground");
        ground.layer = kGroundLayer;
        auto& slab = ground.AddComponent<BoxCollider>();
        slab.size = {400.0f, 1.0f, 400.0f};
        slab.center = {0.0f, -0.5f, 0.0f};
        GameObject& front = s.Create("Front");
        front.transform().SetPosition({0.0f, 0.8f, 0.0f});
        ActiveCar& a = front.AddComponent<ActiveCar>();
        car = &BuildCar(s, front.transform(), CarsTuning::Cars()[0]);
        a.AllCar.emplace_back(*car);
        Prefs::SetString("last_car_selected", car->gameObject().name);
    });
    for (int i = 0; i < 150; ++i) world.Frame(Time::fixedDeltaTime);
    car->OnPadel(true);
    car->SteerRight(true);
    car->SetEnabled(carEnabled);
    for (auto _ : state) world.Frame(Time::fixedDeltaTime);
    Debug::SetConsoleEnabled(true);
}
void BM_CarSystemStep(benchmark::State& state) {
    RunCarStep(state, true);
}
void BM_CarSystemStepPhysicsOnly(benchmark::State& state) {
    RunCarStep(state, false);
}
BENCHMARK(BM_CarSystemStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CarSystemStepPhysicsOnly)->Unit(benchmark::kMicrosecond);

// A scripted driver on the touch controls: full pedal, a slalom of held steering buttons, the
// hand brake through every other turn and a boost at each pickup.
class ScriptedDriver : public Behaviour {
public:
    Ref<ActiveCar> front;

protected:
    void Update() override {
        const double t = Time::time;
        const int phase = static_cast<int>(t / 1.5) % 4;
        front->OnPadle(true);
        front->OnSteerLeft(phase == 1);
        front->OnSteerRight(phase == 3);
        front->OnHandBrake(phase == 3 && static_cast<int>(t / 6.0) % 2 == 0);
        front->OnBoost(true);
    }
};

void BM_TestDrive60s(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Prefs::UseMemory();
    if (!SceneManager::Has(kTestDriveTouchScene)) RegisterTestDriveScene();
    constexpr int kFrames = 60 * 60;
    for (auto _ : state) {
        state.PauseTiming();
        Input::state().Reset();
        auto world = std::make_unique<World>();
        InstallSystems(*world, {.uiInput = false, .adverts = false, .net = false, .notifications = false});
        world->LoadSceneNow(kTestDriveTouchScene);
        auto& driver = world->activeScene().Create("Driver").AddComponent<ScriptedDriver>();
        driver.front = FindObjectOfType<ActiveCar>();
        state.ResumeTiming();
        for (int i = 0; i < kFrames; ++i) world->Frame(1.0f / 60.0f);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    // Game seconds simulated per wall second.
    state.counters["x_realtime"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_TestDrive60s)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
