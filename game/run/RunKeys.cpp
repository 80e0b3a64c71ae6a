#include "game/run/RunKeys.h"

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/driving/ActiveCar.h"
#include "game/run/GameManager.h"

namespace {
// Forwards the edges of a key pair to one of the car front's hold operations.
void Forward(ActiveCar& car, void (ActiveCar::*hold)(bool), std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys) {
        if (Input::GetKeyDown(key)) (car.*hold)(true);
        if (Input::GetKeyUp(key)) (car.*hold)(false);
    }
}
}  // namespace

void RunKeys::Update() {
    if (activeCar) {
        ActiveCar& car = *activeCar;
        Forward(car, &ActiveCar::OnPadle, {KeyCode::UpArrow, KeyCode::W});
        Forward(car, &ActiveCar::OnBrake, {KeyCode::DownArrow, KeyCode::S});
        Forward(car, &ActiveCar::OnKeySteerLeft, {KeyCode::LeftArrow, KeyCode::A});
        Forward(car, &ActiveCar::OnKeySteerRight, {KeyCode::RightArrow, KeyCode::D});
        Forward(car, &ActiveCar::OnHandBrake, {KeyCode::Space});
        // Boost and pause are named buttons, so a gamepad's buttons work as well as the keys.
        if (Input::GetButtonDown("Boost")) car.OnBoost(true);
        if (Input::GetButtonUp("Boost")) car.OnBoost(false);
    }
    GameManager* run = gameManager ? gameManager.get() : activeCar ? activeCar->gameManager.get() : nullptr;
    if (!run || !Input::GetButtonDown("Pause")) return;
    if (run->PauseUI && run->PauseUI->activeSelf())
        run->Resume();
    else
        run->Pause();
}
