/*
 * Gives the cars of a level their upgrade coordinators, each on its own holder under one root and
 * filled from the tuning entry with the same index as the car.
 */
#include "content/garage/LevelUpgrades.h"

#include "content/tuning/CarsTuning.h"
#include "content/tuning/UpgradesTuning.h"
#include "engine/core/Scene.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"

void BuildLevelUpgrades(Scene& scene, ActiveCar& front) {
    GameObject& root = scene.Create("Car Upgrades");
    // Objects start in hierarchy order: ahead of the car front, the cars start with their power.
    root.transform().SetSiblingIndex(front.transform().GetSiblingIndex());
    const auto& cars = CarsTuning::Cars();
    // Stops at the shorter list, so a car without a tuning entry gets no coordinator.
    for (size_t i = 0; i < front.AllCar.size() && i < cars.size(); ++i) {
        CarSystem& car = *front.AllCar[i];
        GameObject& holder = scene.Create(cars[i].name + " Upgrades", &root.transform());
        CarUpgradeSystem& system = holder.AddComponent<CarUpgradeSystem>();
        UpgradesTuning::Apply(system, cars[i], static_cast<int>(i));
        system.MainMenu = false;
        system.CarSystem = &car;
        system.ActiveCar = &front;
        // The state is copied once, so the driven car must already be chosen.
        holder.SetActive(car.gameObject().activeSelf());
    }
}
