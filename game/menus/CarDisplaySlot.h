#pragma once
// One car's stat display on the play panel: the four upgrade levels as sliders.
#include "engine/core/Object.h"

class CarUpgradeSystem;
class CustomizationSystem;
class Slider;

struct CarDisplaySlot {
    Ref<Slider> speedSlider;
    Ref<Slider> gearboxSlider;
    Ref<Slider> boostSlider;
    Ref<Slider> moneySlider;
    Ref<CustomizationSystem> carCustomizationScript;
    Ref<CarUpgradeSystem> carUpgradeScript;

    /// Starts the car's coordinators when their objects are inactive (each runs once), then fills.
    void SetValue();
    void UpdateValues();
};
