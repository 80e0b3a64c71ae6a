#pragma once
// A small run scene: the wallets, a car front with one test car, and the finish gate with its
// supervisor and every panel, label, slider and sound it drives. The car's own driving is
// switched off so tests can set its state (grounded, velocity, pose) directly.
#include "support/WorldFixture.h"

class ActiveCar;
class AudioSource;
class CarSystem;
class Diamond;
class GameManager;
class GameObject;
class Money;
class Rigidbody;
class Slider;
class Text;

class RunSceneFixture : public WorldFixture {
protected:
    RunSceneFixture();

    /// Builds the scene; `extra` adds more objects to it.
    void LoadRun(const std::function<void(Scene&)>& extra = {});
    /// Puts the car on the ground (or lifts it off) at a position, at rest.
    void PlaceCar(Vector3 position, bool grounded = true);
    /// Drives the car's body through the finish gate's trigger.
    void DriveIntoGate();
    /// True when no line of that level was logged; components that throw log errors.
    bool NoErrors() const;

    GameManager* gm = nullptr;
    ActiveCar* front = nullptr;
    CarSystem* car = nullptr;
    Rigidbody* body = nullptr;
    Money* money = nullptr;
    Diamond* diamond = nullptr;
    GameObject* gameOverUI = nullptr;
    GameObject* winUI = nullptr;
    GameObject* retryUI = nullptr;
    GameObject* pauseUI = nullptr;
    GameObject* idleWarning = nullptr;
    GameObject* bagPanel = nullptr;
    GameObject* bagBadge = nullptr;
    Text* bagCount = nullptr;
    Text* reason = nullptr;
    Text* incMoney = nullptr;
    Text* decMoney = nullptr;
    Slider* winStars = nullptr;
    Slider* overStars = nullptr;
    Slider* runStars = nullptr;
    Slider* retrySlider = nullptr;
    AudioSource* starSounds[3] = {};
};
