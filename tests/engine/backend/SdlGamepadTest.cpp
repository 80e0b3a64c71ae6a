// A gamepad plugged in and pulled out while the game runs, through SDL with a virtual pad: it is
// picked up, its buttons read, its rumble reaches the pad's motors, and pulling it out lets go of
// what it held.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/backend/SdlInput.h"

namespace {
struct Motors {
    int calls = 0;
    Uint16 low = 0, high = 0;
};

int RecordRumble(void* userdata, Uint16 low, Uint16 high) {
    auto* m = static_cast<Motors*>(userdata);
    ++m->calls;
    m->low = low;
    m->high = high;
    return 0;
}

class SdlGamepadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::state().Reset();
        ASSERT_TRUE(SdlInput::Init());
    }
    void TearDown() override {
        SdlInput::Shutdown();
        Input::state().Reset();
    }
    // One frame's worth of SDL events into the input state.
    void Pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) SdlInput::ProcessEvent(e);
        Input::state().Advance(1.0f / 60.0f);
    }
    int Attach() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test Pad";
        desc.userdata = &motors;
        desc.Rumble = RecordRumble;
        return SDL_JoystickAttachVirtualEx(&desc);
    }

    Motors motors;
};

TEST_F(SdlGamepadTest, APadPluggedInWhileRunningDrivesRumblesAndLetsGoWhenPulledOut) {
    Pump();
    ASSERT_FALSE(Input::state().gamepadConnected());
    const int device = Attach();
    ASSERT_GE(device, 0) << SDL_GetError();
    Pump();
    ASSERT_TRUE(Input::state().gamepadConnected()) << "picked up while running";

    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    Pump();
    EXPECT_TRUE(Input::GetButton("Pause"));

    Input::RumbleGamepads(1.0f, 0.5f, 0.2f);
    EXPECT_EQ(motors.calls, 1);
    EXPECT_EQ(motors.low, 65535);
    EXPECT_EQ(motors.high, 32767);

    SDL_JoystickDetachVirtual(device);
    Pump();
    EXPECT_FALSE(Input::state().gamepadConnected());
    EXPECT_FALSE(Input::GetButton("Pause")) << "what the pad held is let go";
    Input::RumbleGamepads(1.0f, 1.0f, 0.2f);
    EXPECT_EQ(motors.calls, 1) << "no pad, no rumble";
}
}  // namespace
