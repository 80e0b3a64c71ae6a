#include "Systems.h"

#include "content/ads/PromoCards.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/net/NetSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/ads/AdSystem.h"
#include "engine/platform/ads/PromoCardPresenter.h"
#include "engine/platform/notify/NotificationSystem.h"
#include "engine/ui/UiInputSystem.h"

void InstallSystems(World& world, bool headless) {
    // Order matters: input before the UI reads the pointer; audio before scenes enable sources.
    world.AddSystem(std::make_unique<InputSystem>());
    world.AddSystem(std::make_unique<UiInputSystem>());
    world.AddSystem(headless ? AudioSystem::CreateHeadless() : AudioSystem::CreateWithDevice());
    world.AddSystem(std::make_unique<PhysicsWorld>());
    world.AddSystem(NetSystem::Create());
    world.AddSystem(NotificationSystem::Create(headless));
    auto& ads = world.AddSystem(std::make_unique<AdSystem>(AdSettings::FromAppSettings(), PromoCards()));
    ads.SetPresenter(std::make_unique<PromoCardPresenter>());
}
