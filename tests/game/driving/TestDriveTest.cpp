// The test-drive scene and the two cars as the content builds them: they load clean, settle,
// drive, drift and jump. The speed figures are printed for the tuning notes, not asserted.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/Systems.h"
#include "content/Layers.h"
#include "content/cars/CarModel.h"
#include "content/scenes/TestDriveScene.h"
#include "content/tuning/CarsTuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Text.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "support/WorldFixture.h"

namespace {
class TestDriveTest : public WorldFixture {
protected:
    TestDriveTest() {
        Prefs::UseMemory();
        RegisterLayers();
        InstallSystems(world, {.uiInput = false, .adverts = false, .net = false, .notifications = false});
        // The scene registry outlives a single test, so later tests find the scene already there.
        if (!SceneManager::Has(kTestDriveScene)) RegisterTestDriveScene();
    }
    // Tests leave keys and pedals down; the reset lets them go before the next one starts.
    ~TestDriveTest() override { Input::state().Reset(); }

    // Loads the scene at once and returns its car front; the scene must contain one.
    ActiveCar& LoadTestDrive(const char* name) {
        EXPECT_TRUE(world.LoadSceneNow(name));
        return *FindObjectOfType<ActiveCar>();
    }
};

TEST_F(TestDriveTest, DrivesOnlyTheStoredCarFromTheOnScreenPedal) {
    for (int chosen : {0, 1}) {
        // Written before the load, because the front picks its car by this name. Each pass loads
        // the scene anew, so the second car starts fresh.
        Prefs::SetString("last_car_selected", CarsTuning::Cars()[static_cast<size_t>(chosen)].name);
        ActiveCar& front = LoadTestDrive(kTestDriveTouchScene);
        // Longer than the 2.75 s a car needs to settle, so the distance measured from z0 comes
        // from the pedal alone.
        StepSeconds(3.0f);
        CarSystem* car = front.GetCar();
        ASSERT_EQ(car, front.AllCar[static_cast<size_t>(chosen)].get());
        // There are two cars, so 1 - chosen is the index of the other one, which must be inactive.
        EXPECT_FALSE(front.AllCar[static_cast<size_t>(1 - chosen)]->gameObject().activeSelf());
        EXPECT_TRUE(car->grounded);
        const float z0 = car->transform().position().z;
        front.OnPadle(true);
        StepSeconds(3.0f);
        EXPECT_GT(car->transform().position().z - z0, 5.0f);
        EXPECT_NE(front.KmhTxt->text, "0 km/h");
    }
    EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << (log.lines().empty() ? "" : log.lines().back().text);
}

TEST_F(TestDriveTest, TheKeyboardDrivesInPcMode) {
    ActiveCar& front = LoadTestDrive(kTestDriveScene);
    StepSeconds(3.0f);
    CarSystem& car = *front.GetCar();
    ASSERT_TRUE(car.PcMode);
    Input::state().KeyDown(KeyCode::W);
    StepSeconds(2.0f);
    EXPECT_GT(car.moveInput, 0.9f);
    EXPECT_GT(car.carLocalVelocity.z, 5.0f);
}

// A long flat strip, so a car can reach its top speed. It is laid in tiles: Bullet's ray test
// against one box thousands of metres long misses at some points.
class CarFeelTest : public TestDriveTest, public ::testing::WithParamInterface<int> {
protected:
    // Builds only the strip, a front and the car chosen by the test parameter, and returns that
    // car after one frame.
    CarSystem& LoadStrip() {
        CarSystem* car = nullptr;
        Load([&](Scene& s) {
            // Tile 0 is centred on z = 0 and tile 39 on 3900, each 100 m long, so the strip runs
            // without gaps from -50 to 3950 m with its top at y = 0.
            for (int tile = 0; tile < 40; ++tile) {
                GameObject& ground = s.Create("Ground");
                ground.layer = kGroundLayer;
                ground.transform().SetPosition({0.0f, -0.5f, 100.0f * static_cast<float>(tile)});
                ground.AddComponent<BoxCollider>().size = {200.0f, 1.0f, 100.0f};
            }
            GameObject& front = s.Create("Front");
            front.transform().SetPosition({0.0f, 0.8f, 0.0f});
            ActiveCar& a = front.AddComponent<ActiveCar>();
            car = &BuildCar(s, front.transform(), CarsTuning::Cars()[static_cast<size_t>(GetParam())]);
            a.AllCar.emplace_back(*car);
            // The front selects by stored name, so the name is taken from the car just built.
            Prefs::SetString("last_car_selected", car->gameObject().name);
        });
        Step();
        return *car;
    }
    // The absolute value makes reversing count as speed too.
    static float Kmh(const CarSystem& car) { return std::abs(car.currentCarVelocity) * car.speedFactor; }
};

TEST_P(CarFeelTest, ReportsTopSpeedAndTheSprintToOneHundred) {
    // Every pass loads a new strip, so both ways of driving start from a standstill at the same
    // place.
    for (bool keyboard : {true, false}) {
        CarSystem& car = LoadStrip();
        car.PcMode = keyboard;
        StepSeconds(3.0f);
        if (keyboard)
            Input::state().KeyDown(KeyCode::W);
        else
            car.OnPadel(true);
        // A negative sprint means that 100 km/h has not been reached; it is set once, at the first
        // frame that gets there, while the top speed keeps rising to the end.
        float sprint = -1.0f, top = 0.0f;
        // 2400 frames, or 40 s at 60 frames a second. A car would have to average nearly 99 m/s to
        // run off the 3950 m strip in that time.
        for (int frame = 1; frame <= 60 * 40; ++frame) {
            Step();
            top = std::max(top, Kmh(car));
            if (sprint < 0.0f && Kmh(car) >= 100.0f) sprint = static_cast<float>(frame) * kFrame;
        }
        // Released in both passes, so the key does not stay down while the pedal is measured.
        Input::state().KeyUp(KeyCode::W);
        std::printf("[ car feel ] %s, %s: top speed %.0f km/h, 0-100 km/h in %.2f s\n",
                    car.gameObject().name.c_str(), keyboard ? "keyboard" : "on-screen pedal", top, sprint);
        EXPECT_GT(sprint, 0.0f) << "the car reaches 100 km/h";
    }
}

TEST_P(CarFeelTest, SteeringWithTheHandBrakeAtSpeedStartsADriftWithSmokeAndMarks) {
    CarSystem& car = LoadStrip();
    StepSeconds(3.0f);
    car.OnPadel(true);
    // The run-up: the hand brake and the steering only come in once the car is at speed.
    StepSeconds(4.0f);
    car.OnHandBrake(true);
    // Steering is given both as a button and as an axis, so the turn does not hang on one of them.
    car.SteerRight(true);
    Input::SetVirtualAxis("Horizontal", 1.0f);
    bool drifted = false;
    // Stops at the first drifting frame, so the marks and smoke are checked while the drift is on.
    // Without a drift it gives up after 120 frames.
    for (int i = 0; i < 120 && !drifted; ++i) {
        Step();
        drifted = car.drifting;
    }
    // Cleared before the ASSERT, which leaves the test at once when it fails.
    Input::SetVirtualAxis("Horizontal", 0.0f);
    ASSERT_TRUE(drifted);
    EXPECT_TRUE(car.SkidMark[0]->emitting);
    EXPECT_TRUE(car.DriftingSmoke[0]->isPlaying());
}

// The values index the list of tuned cars; another car there needs its index added here to be
// driven by these tests.
INSTANTIATE_TEST_SUITE_P(Cars, CarFeelTest, ::testing::Values(0, 1));
}  // namespace
