/*
 * Adds the engine's services to a world in a fixed order and returns pointers to the optional
 * ones. The world keeps the systems, so the pointers are for access only and must not outlive it.
 * Settings the caller leaves unset are read from AppSettings, which therefore has to be filled
 * before this call.
 */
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

InstalledSystems InstallSystems(World& world, SystemOptions options) {
    // All pointers start null, and a service that is switched off leaves its own that way.
    InstalledSystems installed;
    // Order matters: input before the UI reads the pointer; audio before scenes enable sources.
    world.AddSystem(std::make_unique<InputSystem>());
    if (options.uiInput) world.AddSystem(std::make_unique<UiInputSystem>());
    world.AddSystem(options.headless ? AudioSystem::CreateHeadless() : AudioSystem::CreateWithDevice());
    world.AddSystem(std::make_unique<PhysicsWorld>());
    if (options.net)
        installed.net = &world.AddSystem(
            NetSystem::Create(options.netSettings ? *options.netSettings : NetSettings::FromAppSettings()));
    if (options.notifications)
        installed.notifications =
            &world.AddSystem(options.notificationSystem ? std::move(options.notificationSystem)
                                                        : NotificationSystem::Create(options.headless));
    if (options.adverts) {
        // Settings given by the caller replace those of the app as a whole; the two are not
        // merged.
        AdSettings settings = options.adSettings ? *options.adSettings : AdSettings::FromAppSettings();
        installed.ads = &world.AddSystem(std::make_unique<AdSystem>(
            settings, options.promoCards ? PromoCards() : std::vector<PromoCard>{}));
        // Nested under adverts because the presenter is handed to the advert system and has no use
        // without it.
        if (options.advertPresenter) installed.ads->SetPresenter(std::make_unique<PromoCardPresenter>());
    }
    return installed;
}
