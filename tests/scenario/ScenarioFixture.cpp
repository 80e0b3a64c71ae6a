#include "ScenarioFixture.h"

#include <memory>

#include "app/Systems.h"
#include "content/Content.h"
#include "engine/prefs/Prefs.h"

ScenarioFixture::ScenarioFixture() {
    Prefs::UseMemory();
    InstallSystems(world, {.adverts = false, .net = false, .notifications = false});
    RegisterContent();
}
