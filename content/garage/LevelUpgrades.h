#pragma once
// The per-car upgrade coordinators of a level scene: they write the selected upgrade levels into
// their cars, so they sit ahead of the car front and start before the cars take their snapshot.
class ActiveCar;
class Scene;

/// One coordinator per car of the front (only the driven car's is active).
void BuildLevelUpgrades(Scene& scene, ActiveCar& front);
