#pragma once
/// The local advert network, as a system of the world: it answers loads after the set latency
/// with one of the promotional cards, shows a card for `cardSeconds` of real time (adverts play
/// on while the game is paused), and raises the reward when the countdown ends. Like a phone's
/// full-screen advert, a card pauses the application while it shows. Its work runs in the
/// world's EndFrame; its events run there or, when raised on the main thread, in the next
/// BeginFrame. No handler ever runs inside the call that caused it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/ads/AdPresenter.h"
#include "engine/platform/ads/AdSettings.h"
#include "engine/platform/ads/Advert.h"

class AdSystem final : public WorldSystem {
public:
    explicit AdSystem(AdSettings settings = AdSettings::FromAppSettings(), std::vector<PromoCard> cards = {});

    /// The current world's advert system; logs an error and returns null when there is none.
    static AdSystem* Find();

    /// Read at every load and show, so a change applies from the next one.
    AdSettings settings;
    /// The cards that loads hand out in turn; a plain "Advert" card when empty.
    std::vector<PromoCard> cards;
    void SetPresenter(std::unique_ptr<AdPresenter> presenter) { presenter_ = std::move(presenter); }

    void Initialize(std::function<void()> onComplete);
    bool initialized() const { return initialized_; }
    void SetAppMuted(bool muted) { muted_ = muted; }
    bool appMuted() const { return muted_; }
    void SetRaiseEventsOnMainThread(bool on) { onMainThread_ = on; }
    void Load(AdFormat format, const std::string& unitId, const AdRequest& request,
              detail::AdLoadResult result);
    /// Puts a card on screen; false (and logged) while another advert is showing.
    bool Present(AdFormat format, const PromoCard& card, std::function<void()> onReward);

    /// The advert on screen now, or the last one with how it ended; none before the first show.
    const std::optional<AdPresentation>& presentation() const { return presentation_; }
    bool isShowing() const { return presentation_ && presentation_->state == AdPresentation::State::Showing; }
    /// The close control: ends the showing advert with no reward and no call.
    void CloseShowing();

    void BeginFrame() override;
    void EndFrame() override;

private:
    struct PendingLoad {
        double readyAt;
        std::optional<AdResponseInfo> info;
        std::optional<AdError> error;
        detail::AdLoadResult result;
    };

    std::optional<AdError> Refusal(const std::string& unitId) const;
    void Raise(std::function<void()> event);
    static void Deliver(const std::function<void()>& event);
    void StepShowing();
    static void SendPause(bool paused);

    std::unique_ptr<AdPresenter> presenter_;
    bool initialized_ = false;
    bool muted_ = false;
    bool onMainThread_ = false;
    int loads_ = 0;
    size_t nextCard_ = 0;
    std::vector<std::function<void()>> initCompletions_;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<std::function<void()>> queued_;
    std::optional<AdPresentation> presentation_;
    std::function<void()> onReward_;
    double showEndsAt_ = 0.0;
};
