#include "ScenarioFixture.h"

#include <memory>

#include "app/Systems.h"
#include "content/Content.h"
#include "content/autopilot/FlowPilot.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/run/RunRecord.h"

ScenarioFixture::ScenarioFixture() {
    Prefs::UseMemory();
    FlowPilot::Reset();
    RunLog::Clear();
    Application::quitRequested = false;
    InstallSystems(world, {.adverts = false, .net = false, .notifications = false});
    RegisterContent();
}

ScenarioFixture::~ScenarioFixture() {
    Application::quitRequested = false;
    Time::timeScale = 1.0f;
}
