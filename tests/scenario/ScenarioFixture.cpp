#include "ScenarioFixture.h"

#include <memory>

#include "content/Content.h"
#include "content/autopilot/FlowPilot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UiInputSystem.h"
#include "game/run/RunRecord.h"

ScenarioFixture::ScenarioFixture() {
    Prefs::UseMemory();
    FlowPilot::Reset();
    RunLog::Clear();
    Application::quitRequested = false;
    world.AddSystem(std::make_unique<InputSystem>());
    world.AddSystem(std::make_unique<UiInputSystem>());
    world.AddSystem(AudioSystem::CreateHeadless());
    world.AddSystem(std::make_unique<PhysicsWorld>());
    RegisterContent();
}

ScenarioFixture::~ScenarioFixture() {
    Application::quitRequested = false;
    Time::timeScale = 1.0f;
}
