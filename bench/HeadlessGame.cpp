#include "HeadlessGame.h"

#include "content/Content.h"
#include "content/ads/PromoCards.h"
#include "content/autopilot/FlowPilot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/ads/AdSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UiInputSystem.h"
#include "engine/util/Random.h"

void PrepareHeadlessGame() {
    Debug::SetConsoleEnabled(false);
    AppSettings::Set("autopilot", "1");
    SceneManager::ClearRegistry();
    RegisterContent();
}

void ResetProfile(int seed) {
    Prefs::UseMemory();
    Prefs::DeleteAll();
    FlowPilot::Reset();
    Random::InitState(seed);
}

void InstallHeadlessSystems(World& world) {
    world.AddSystem(std::make_unique<InputSystem>());
    world.AddSystem(std::make_unique<UiInputSystem>());
    world.AddSystem(AudioSystem::CreateHeadless());
    world.AddSystem(std::make_unique<PhysicsWorld>());
    world.AddSystem(std::make_unique<AdSystem>(AdSettings::FromAppSettings(), PromoCards()));
}
