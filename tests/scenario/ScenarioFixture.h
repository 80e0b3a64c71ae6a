#pragma once
// The game's own scenes in a headless world with input, UI input, audio and physics, on a fresh
// profile, with the autopilot's run count and the run log cleared.
#include "support/WorldFixture.h"

class ScenarioFixture : public WorldFixture {
protected:
    ScenarioFixture();
};
