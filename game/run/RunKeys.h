#pragma once
// The keyboard as a second set of the run's on-screen buttons: the arrows or WASD hold the
// pedal and brake buttons and steer through the car's key path, Space holds the hand brake,
// Shift the boost, and Escape pauses or, while the pause panel is up, resumes.
#include "engine/core/Behaviour.h"

class ActiveCar;
class GameManager;

class RunKeys : public Behaviour {
public:
    Ref<ActiveCar> activeCar;
    /// The run to pause; the car front's run supervisor when unset.
    Ref<GameManager> gameManager;

protected:
    void Update() override;
};
