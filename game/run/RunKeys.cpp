#include "game/run/RunKeys.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/driving/ActiveCar.h"
#include "game/run/GameManager.h"

namespace {
// A trigger past this holds its pedal; a stick inside this is centred.
constexpr float kTriggerHold = 0.3f;
constexpr float kStickDeadZone = 0.2f;

// Forwards the edges of a key pair to one of the car front's hold operations. In the run's first
// frame a key already down counts as pressed: it went down before the scene was loaded.
void Forward(ActiveCar& car, void (ActiveCar::*hold)(bool), std::initializer_list<KeyCode> keys, bool first) {
    for (KeyCode key : keys) {
        if (Input::GetKeyDown(key) || (first && Input::GetKey(key))) (car.*hold)(true);
        if (Input::GetKeyUp(key)) (car.*hold)(false);
    }
}
}  // namespace

void RunKeys::Pad(ActiveCar& car) {
    const InputState& s = Input::state();
    const auto hold = [&car](void (ActiveCar::*op)(bool), bool now, bool& was) {
        if (now != was) (car.*op)(now);
        was = now;
    };
    hold(&ActiveCar::OnPadle, Input::GetAxis("Pedal") > kTriggerHold, padPedal_);
    hold(&ActiveCar::OnBrake, Input::GetAxis("Brake") > kTriggerHold, padBrake_);
    if (s.gamepadButtons().Down(GamepadButton::South)) car.OnHandBrake(true);
    if (s.gamepadButtons().Up(GamepadButton::South)) car.OnHandBrake(false);
    const float x = s.gamepadAxis(GamepadAxis::LeftX);
    // Past the dead zone the stick's travel is stretched back to the full 0..1.
    const float steer = std::abs(x) > kStickDeadZone
                            ? std::copysign((std::abs(x) - kStickDeadZone) / (1.0f - kStickDeadZone), x)
                            : 0.0f;
    if (steer != padSteer_) car.OnPadSteer(steer);
    padSteer_ = steer;
}

void RunKeys::Update() {
    if (activeCar) {
        ActiveCar& car = *activeCar;
        const bool first = std::exchange(first_, false);
        Forward(car, &ActiveCar::OnPadle, {KeyCode::UpArrow, KeyCode::W}, first);
        Forward(car, &ActiveCar::OnBrake, {KeyCode::DownArrow, KeyCode::S}, first);
        Forward(car, &ActiveCar::OnKeySteerLeft, {KeyCode::LeftArrow, KeyCode::A}, first);
        Forward(car, &ActiveCar::OnKeySteerRight, {KeyCode::RightArrow, KeyCode::D}, first);
        Forward(car, &ActiveCar::OnHandBrake, {KeyCode::Space}, first);
        // Boost and pause are named buttons, so a gamepad's buttons work as well as the keys.
        if (Input::GetButtonDown("Boost") || (first && Input::GetButton("Boost"))) car.OnBoost(true);
        if (Input::GetButtonUp("Boost")) car.OnBoost(false);
        Pad(car);
    }
    // The car front knows its run only as a CarRun; in a level that is the supervisor.
    GameManager* run = gameManager ? gameManager.get()
                       : activeCar ? dynamic_cast<GameManager*>(activeCar->gameManager.get())
                                   : nullptr;
    if (!run || !Input::GetButtonDown("Pause")) return;
    if (run->PauseUI && run->PauseUI->activeSelf())
        run->Resume();
    else
        run->Pause();
}
