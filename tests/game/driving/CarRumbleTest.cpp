// The gamepad rumbles on a hit that sounds and on a landing from a real jump, as hard as the air
// time, never on small hops, and not at all with the setting off.
#include <gtest/gtest.h>

#include <vector>

#include "CarRig.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/driving/CarRumble.h"
#include "game/settings/RumbleSettings.h"

namespace {
struct Buzz {
    float low, high, seconds;
};

class CarRumbleTest : public CarRig {
protected:
    void SetUp() override {
        Input::state().SetRumbleMotor([this](float l, float h, float s) { buzzes.push_back({l, h, s}); });
        Input::state().GamepadConnected(true);
        Build({}, [this](Scene& s) { wall = &Wall(s, "Side", {0.0f, 0.5f, 6.0f}); });
        front->gameObject().AddComponent<CarRumble>().activeCar = front;
        Settle();
    }
    void TearDown() override { Input::state().SetRumbleMotor(nullptr); }
    // Lifts the car to `height` above the ground, lets it fall and settle.
    void Drop(float height) {
        body->transform().SetPosition({0.0f, height, 0.0f});
        body->SetVelocity(Vec3::zero);
        Steps(200);
    }

    std::vector<Buzz> buzzes;
    GameObject* wall = nullptr;
};

TEST_F(CarRumbleTest, AHardHitOnAWallRumbles) {
    body->SetVelocity({0.0f, 0.0f, 15.0f});
    Steps(40);
    ASSERT_EQ(buzzes.size(), 1u);
    EXPECT_GT(buzzes[0].low, buzzes[0].high);
}

TEST_F(CarRumbleTest, ALandingRumblesByItsAirTimeAndASmallHopDoesNot) {
    wall->SetActive(false);
    Drop(1.2f);
    EXPECT_TRUE(buzzes.empty()) << "a hop of a few tenths of a second";
    Drop(4.0f);
    ASSERT_EQ(buzzes.size(), 1u);
    const float lower = buzzes[0].low;
    Drop(9.0f);
    ASSERT_EQ(buzzes.size(), 2u);
    EXPECT_GT(buzzes[1].low, lower) << "longer in the air, harder";
}

TEST_F(CarRumbleTest, TheSettingTurnsItOff) {
    Prefs::SetInt(RumbleSettings::kSaveKey, 1);
    EXPECT_FALSE(RumbleSettings::On());
    body->SetVelocity({0.0f, 0.0f, 15.0f});
    Steps(40);
    wall->SetActive(false);
    Drop(6.0f);
    EXPECT_TRUE(buzzes.empty());
}
}  // namespace
