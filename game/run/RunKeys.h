#pragma once
// The keyboard and a gamepad as a second set of the run's on-screen buttons: the arrows or WASD
// (the pad's triggers) hold the pedal and brake buttons, the arrows steer through the car's key
// path (the pad's left stick through the same path), Space (the pad's A) holds the hand brake,
// Shift (X or the right shoulder) the boost, and Escape (Start) pauses or, while the pause panel
// is up, resumes.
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

private:
    void Pad(ActiveCar& car);

    /// No frame of this run has been read yet.
    bool first_ = true;
    bool padPedal_ = false;
    bool padBrake_ = false;
    float padSteer_ = 0.0f;
};
