/*
 * Watches the Boost button's press and release edges and passes them to the active car as true and
 * false.
 */
#include "game/driving/BoostShortcut.h"

#include "engine/input/Input.h"
#include "game/driving/ActiveCar.h"

void BoostShortcut::Update() {
    if (!activeCar) return;
    if (Input::GetButtonDown("Boost")) activeCar->OnBoost(true);
    if (Input::GetButtonUp("Boost")) activeCar->OnBoost(false);
}
