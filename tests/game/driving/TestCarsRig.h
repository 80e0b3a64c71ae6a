#pragma once
// A world with physics and input for the alternative test cars, as the content builds them,
// on a flat "Ground" (or none), stepped one physics step per frame.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "support/WorldFixture.h"

class TestCarsRig : public WorldFixture {
protected:
    static constexpr float kStep = 0.02f;

    TestCarsRig();
    ~TestCarsRig() override;

    /// Loads a scene with the ground (when asked) and what `add` builds.
    void Build(bool ground, const std::function<void(Scene&)>& add);
    /// Exactly `n` physics steps.
    void Steps(int n) { Step(n, kStep); }
    static float Yaw(const Transform& t);
};
