#pragma once
// The game's own scenes in a headless world with input, UI input, audio and physics, on a fresh
// profile, with the autopilot's run count and the run log cleared.
#include "support/WorldFixture.h"

class GameManager;

class ScenarioFixture : public WorldFixture {
protected:
    ScenarioFixture();

    /// A returning player's run of the second level, which has no tutorial to close: the scene
    /// loaded and stepped once. Its run supervisor, or null.
    GameManager* StartTheSecondLevel();
    /// The run supervisor of the level scene (not the garage's inert one), or null.
    static GameManager* Supervisor();
    /// Steps until a pressed button's scene load has replaced the scene, for at most 4 s.
    bool StepThroughLoad();
};
