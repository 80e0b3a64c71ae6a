#include "support/WorldFixture.h"

#include <cmath>

#include "engine/core/StaticState.h"
#include "engine/prefs/Prefs.h"

WorldFixture::WorldFixture() {
    StaticState::ResetAll();  // whatever an earlier test left behind
    Debug::SetConsoleEnabled(false);
    Prefs::UseMemory();  // every test starts from a fresh profile and never touches a real one
}

WorldFixture::~WorldFixture() {
    StaticState::ResetAll();
    Prefs::Close();
    Debug::SetConsoleEnabled(true);
}

void WorldFixture::Load(const std::function<void(Scene&)>& build) {
    world.LoadSceneNow("Test", build);
}

void WorldFixture::Step(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) world.Frame(frameTime);
}

void WorldFixture::StepSeconds(float seconds, float frameTime) {
    Step(static_cast<int>(std::ceil(seconds / frameTime - 1e-4f)), frameTime);
}
