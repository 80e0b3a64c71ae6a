#pragma once
// A world with physics, input and silent audio, and a small car built with the driving model's
// defaults: four ray points over a flat "Ground", front wheels on pivots, a throttle point at
// the centre of mass, under a car front; optionally with a run supervisor and wallets.
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/run/GameManager.h"
#include "support/WorldFixture.h"

class GameObject;
class Money;
class Diamond;

struct RigOptions {
    bool ground = true;
    bool supervisor = false;
    /// The car's stored health; negative leaves the key absent.
    float health = -1.0f;
};

class CarRig : public WorldFixture {
protected:
    static constexpr float kStep = 0.02f;

    CarRig();

    /// Builds the scene; `extra` adds to it before it loads.
    void Build(RigOptions options = {}, const std::function<void(Scene&)>& extra = {});
    /// Exactly `n` physics steps (one per frame).
    void Steps(int n) { Step(n, kStep); }
    /// Past the 2.75 s settling, with the car resting on its springs.
    void Settle() { Steps(150); }
    /// A static box tagged `tag` at `at`.
    GameObject& Wall(Scene& s, const char* tag, Vector3 at, Vector3 size = {20.0f, 2.0f, 1.0f});

    CarSystem* car = nullptr;
    ActiveCar* front = nullptr;
    GameManager* supervisor = nullptr;
    Money* money = nullptr;
    Diamond* diamond = nullptr;
    Rigidbody* body = nullptr;
};
