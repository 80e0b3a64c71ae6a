/*
 * Copies a car's upgrade levels onto its four sliders. SetValue first starts the upgrade and
 * customization scripts that have not run yet, then fills; UpdateValues only fills, so it suits
 * repeated calls.
 */
#include "game/menus/CarDisplaySlot.h"

#include "engine/ui/Slider.h"
#include "game/garage/customization/CustomizationSystem.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"

void CarDisplaySlot::SetValue() {
    if (carUpgradeScript && !carUpgradeScript->haveCalled) carUpgradeScript->StartUp();
    if (carCustomizationScript && !carCustomizationScript->haveCalled) carCustomizationScript->Start();
    UpdateValues();
}

void CarDisplaySlot::UpdateValues() {
    if (!carUpgradeScript) return;
    const CarUpgradeSystem& car = *carUpgradeScript;
    // A missing slider is skipped on its own, so the others still follow their levels.
    const auto fill = [](const Ref<Slider>& slider, int level) {
        if (slider) slider->SetValue(static_cast<float>(level));
    };
    fill(speedSlider, car.EngineLevel.lvCount);
    fill(gearboxSlider, car.TransmissionLevel.lvCount);
    fill(boostSlider, car.BoosterLevel.lvCount);
    fill(moneySlider, car.EarningLevel.lvCount);
}
