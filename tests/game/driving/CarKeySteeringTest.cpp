// The steering keys: a quick ramp that eases off as the slide grows, a counter-steer once let go,
// in every control scheme, until the on-screen steering is used again.
#include <gtest/gtest.h>

#include <cmath>

#include "CarRig.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "game/settings/SettingsManager.h"

namespace {
struct KeyCase {
    const char* name;
    /// -1 left key, 1 right key, 0 none (after the keys steered), 2 the pad's stick at half right.
    int held;
    float from;
    /// Degrees the nose points right of the way the car goes, at 20 m/s.
    float slide;
    float to;
};
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class CarKeySteeringTest : public CarRig, public ::testing::WithParamInterface<KeyCase> {
protected:
    // Grounded and past the settling, moving at 20 m/s with the given slide, not turning.
    void Slide(float degrees) {
        const float a = degrees * Mathf::Deg2Rad;
        body->SetVelocity(
            car->transform().TransformDirection({-20.0f * std::sin(a), 0.0f, 20.0f * std::cos(a)}));
        body->SetAngularVelocity(Vec3::zero);
    }
    void Hold(int side) {
        front->OnKeySteerRight(side == 1);
        front->OnKeySteerLeft(side == -1);
        front->OnPadSteer(side == 2 ? 0.5f : 0.0f);
    }
};

// One step of 0.02 s moves the steering by at most 6 * 0.02 = 0.12 (the arrows: 0.02).
TEST_P(CarKeySteeringTest, OneStepMovesTheSteeringAsTheTableSays) {
    const KeyCase& c = GetParam();
    Build();
    Settle();
    Hold(c.held == 0 ? 1 : c.held);
    Hold(c.held);
    car->steerInput = c.from;
    Slide(c.slide);
    Steps(1);
    EXPECT_NEAR(car->steerInput, c.to, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CarKeySteeringTest,
    ::testing::Values(KeyCase{"HeldKeyRamps", 1, 0.0f, 0.0f, 0.12f},
                      KeyCase{"HeldKeyStopsAtFull", 1, 0.95f, 0.0f, 1.0f},
                      KeyCase{"OtherKeySweepsBack", -1, 0.5f, 0.0f, 0.38f},
                      KeyCase{"HeldKeyEasesOffAtTheHoldingSlide", 1, 1.0f, 24.0f, 0.88f},
                      KeyCase{"HeldKeyStaysWhereTheSlideAsks", 1, 0.5f, 12.0f, 0.5f},
                      KeyCase{"StickSteersPartWay", 2, 0.45f, 0.0f, 0.5f},
                      KeyCase{"StickEasesOffInASlide", 2, 0.5f, 12.0f, 0.38f},
                      KeyCase{"LetGoStraightensWithoutASlide", 0, 0.5f, 0.0f, 0.38f},
                      // The help is 0.05 per m/s of slide: 20 * sin(6 degrees) = 2.09 m/s.
                      KeyCase{"LetGoCountersASmallSlide", 0, 0.0f, 6.0f, -0.1045f},
                      KeyCase{"LetGoCountersAtMostAThird", 0, -0.3f, 30.0f, -0.35f}),
    [](const auto& info) { return std::string(info.param.name); });

class KeysInEverySchemeTest : public CarRig {};

TEST_F(KeysInEverySchemeTest, KeysSteerWithTheWheelSchemeUntilTheWheelIsTurned) {
    Build({}, [](Scene& s) {
        SettingsManager& settings = s.Create("Settings").AddComponent<SettingsManager>();
        settings.ControlSettings.ArrowSmoothUI = &s.Create("Smooth Arrows");
        Prefs::SetInt("_control_save", 1);
    });
    Settle();
    front->OnKeySteerLeft(true);
    Steps(10);
    EXPECT_FLOAT_EQ(car->steerInput, -1.0f);
    front->OnKeySteerLeft(false);
    Input::SetVirtualAxis("Horizontal", 0.4f);
    Steps(1);
    EXPECT_FLOAT_EQ(car->steerInput, 0.4f) << "the wheel takes the steering back";
    Input::SetVirtualAxis("Horizontal", 0.0f);
}
}  // namespace
