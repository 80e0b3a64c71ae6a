#pragma once
// A fresh headless world per test, stepped frame by frame on a fixed frame time, with the log
// captured, the stored settings in memory and the process-wide state reset before and after.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

class WorldFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    WorldFixture();
    ~WorldFixture() override;

    /// Builds a throwaway scene with `build` and makes it the active one (objects wake).
    void Load(const std::function<void(Scene&)>& build);
    void Step(int frames = 1, float frameTime = kFrame);
    /// Steps whole frames until at least `seconds` of real frame time have passed.
    void StepSeconds(float seconds, float frameTime = kFrame);
    Scene& scene() { return world.activeScene(); }

    LogCapture log;
    World world;
};
