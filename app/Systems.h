#pragma once
// The composition root: which engine services a world runs with, windowed or headless. The
// program and every test fixture that plays the game's scenes build their world through it, so
// the list and its order live here only.
#include <memory>
#include <optional>

#include "engine/net/NetSettings.h"
#include "engine/platform/ads/AdSettings.h"
#include "engine/platform/notify/NotificationSystem.h"

class AdSystem;
class NetSystem;
class World;

struct SystemOptions {
    /// No window and no audio device: audio keeps its state without one.
    bool headless = true;
    /// The pointer drives the UI; rigs that press no button go without.
    bool uiInput = true;
    /// Rewarded adverts over the game's promotional cards; `adSettings` unset: the app settings'.
    bool adverts = true;
    std::optional<AdSettings> adSettings;
    /// Without the cards no advert ever fills; without the presenter an advert runs its time unseen.
    bool promoCards = true;
    bool advertPresenter = true;
    /// Web requests through libcurl; `netSettings` unset: the app settings'.
    bool net = true;
    std::optional<NetSettings> netSettings;
    /// Local notifications; `notificationSystem` replaces the profile's (a test's in-memory one).
    bool notifications = true;
    std::unique_ptr<NotificationSystem> notificationSystem;
};

/// The services a caller may still want to reach; null when not installed.
struct InstalledSystems {
    AdSystem* ads = nullptr;
    NetSystem* net = nullptr;
    NotificationSystem* notifications = nullptr;
};

InstalledSystems InstallSystems(World& world, SystemOptions options = {});
