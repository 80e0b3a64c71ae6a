#pragma once
// The keyboard's and gamepad's boost button ("Boost"), held like the on-screen boost button.
#include "engine/core/Behaviour.h"

class ActiveCar;

class BoostShortcut : public Behaviour {
public:
    Ref<ActiveCar> activeCar;

protected:
    void Update() override;
};
