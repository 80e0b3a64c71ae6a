/*
 * Prepares benchmarks that play real scenes: content is registered first, then profile and seed
 * are reset, then systems join a world.
 */
#include "HeadlessGame.h"

#include "app/Systems.h"
#include "content/Content.h"
#include "content/autopilot/FlowPilot.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AppSettings.h"
#include "engine/prefs/Prefs.h"
#include "engine/util/Random.h"

void PrepareHeadlessGame() {
    Debug::SetConsoleEnabled(false);
    AppSettings::Set("autopilot", "1");
    SceneManager::ClearRegistry();
    RegisterContent();
}

void ResetProfile(int seed) {
    // The switch to memory comes before the wipe, so DeleteAll clears the in-memory profile and
    // not a stored one.
    Prefs::UseMemory();
    Prefs::DeleteAll();
    FlowPilot::Reset();
    Random::InitState(seed);
}

void InstallHeadlessSystems(World& world) {
    InstallSystems(world, {.advertPresenter = false, .net = false, .notifications = false});
}
