/*
 * Loads adverts ahead of need and turns a watched one into a callback. Each kind has one slot,
 * which a load empties first and fills when its answer arrives; a request made in between goes to
 * AdNotAvailable. For the rewarded kind, the reward notification starts a routine that waits for
 * the end of the frame, calls the caller and loads a replacement. The ad callbacks hold a Ref to
 * the manager and test it, since they can arrive after the manager is gone.
 */
#include "game/menus/AdManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ads/Adverts.h"
#include "engine/ui/Text.h"

namespace {
std::string ErrorText(const std::optional<AdError>& error) {
    return error ? error->ToString() : "no advert and no error";
}
}  // namespace

void AdManager::Start() {
    StartRoutine(InitializeAds());
}

Routine AdManager::InitializeAds() {
    co_await Wait(1.0f);
    Adverts::Initialize([self = Ref<AdManager>(this)] {
        if (!self) return;
        self->LoadRewardedAd();
        // The first interstitial load is limited to scenes with mainMenu set; elsewhere that slot
        // stays empty until a request for one triggers a load.
        if (self->mainMenu) self->LoadRewardedInterstitialAd();
    });
    Adverts::SetAppMuted(true);
    Adverts::SetRaiseEventsOnMainThread(true);
}

void AdManager::LoadRewardedAd() {
    // The old advert is released before the new request, so a failed load leaves the slot empty
    // rather than holding a used advert.
    if (_rewardedAd) {
        _rewardedAd->Destroy();
        _rewardedAd = nullptr;
    }
    SetStatus("Loading Ad...");
    Debug::Log("Loading the rewarded ad.");
    RewardedAd::Load(
        _adUnitId, AdRequest{},
        [self = Ref<AdManager>(this)](std::shared_ptr<RewardedAd> ad, std::optional<AdError> error) {
            if (!self) return;
            // A missing advert counts as a failure even without an error, which keeps the
            // dereference of ad below valid. No retry is started here.
            if (error || !ad) {
                self->SetStatus("Failed To Load Ad: " + ErrorText(error));
                Debug::LogError("Rewarded ad failed to load an ad with error : " + ErrorText(error));
                return;
            }
            self->SetStatus("Ad Loaded!");
            Debug::Log("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
            self->_rewardedAd = std::move(ad);
        });
}

void AdManager::LoadRewardedInterstitialAd() {
    if (_rewardedInterstitialAd) {
        _rewardedInterstitialAd->Destroy();
        _rewardedInterstitialAd = nullptr;
    }
    Debug::Log("Loading the rewarded interstitial ad.");
    AdRequest request;
    request.AddKeyword(AppSettings::Get("ad_keyword"));
    RewardedInterstitialAd::Load(
        _adInisUnitId, request,
        [self = Ref<AdManager>(this)](std::shared_ptr<RewardedInterstitialAd> ad,
                                      std::optional<AdError> error) {
            if (!self) return;
            if (error || !ad) {
                Debug::LogError("Rewarded interstitial ad failed to load: " + ErrorText(error));
                return;
            }
            Debug::Log("Rewarded interstitial ad loaded successfully.");
            self->_rewardedInterstitialAd = std::move(ad);
        });
}

void AdManager::ShowActionRewardedAd(AdCallback callback) {
    if (!_rewardedAd || !_rewardedAd->CanShowAd()) {
        AdNotAvailable(callback);
        return;
    }
    // Stored before Show, because the reward notification takes no caller data and
    // DeliverRewardAtEndOfFrame reads the callback from this field.
    _onAdCompleteCallback = std::move(callback);
    _rewardedAd->Show([self = Ref<AdManager>(this)] {
        if (!self) return;
        Debug::Log("User Earned Reward!");
        self->StartRoutine(self->DeliverRewardAtEndOfFrame());
    });
}

Routine AdManager::DeliverRewardAtEndOfFrame() {
    // Moves the caller's work and the reload out of the advert's own notification, so the advert
    // is not destroyed while it is still reporting.
    co_await EndOfFrame();
    // A copy: the callback may ask for the next advert, which replaces the pending one.
    if (AdCallback callback = _onAdCompleteCallback) callback(true);
    // Runs after the callback, and also when there was none, so the slot is refilled after each
    // delivered reward.
    LoadRewardedAd();
}

void AdManager::ShowActionRewardedInterstitialAd(AdCallback callback) {
    if (_rewardedInterstitialAd && _rewardedInterstitialAd->CanShowAd()) {
        _rewardedInterstitialAd->Show([self = Ref<AdManager>(this), callback = std::move(callback)] {
            if (!self) return;
            Debug::Log("User Earned Reward!");
            if (callback) callback(true);
        });
        _rewardedInterstitialAd->Destroy();
        _rewardedInterstitialAd = nullptr;
    } else {
        AdNotAvailable(callback);
    }
    // Reached on both paths, so a request that found no advert also starts a load for the next
    // attempt.
    LoadRewardedInterstitialAd();
}

void AdManager::ShowRewardedAd() {
    // Takes no callback, so a missing advert is reported through the panel alone.
    if (!_rewardedAd || !_rewardedAd->CanShowAd()) {
        if (NoAdLoadedUI) NoAdLoadedUI->SetActive(true);
        return;
    }
    // A watched advert is replaced here too, so later rewards in this scene do not find the
    // slot holding a used advert.
    _rewardedAd->Show([self = Ref<AdManager>(this)] {
        if (self) self->StartRoutine(self->LoadRewardedAdAtEndOfFrame());
    });
}

Routine AdManager::LoadRewardedAdAtEndOfFrame() {
    co_await EndOfFrame();
    LoadRewardedAd();
}

void AdManager::AdNotAvailable(const AdCallback& callback) {
    Debug::Log("Ad not available.");
    // The caller hears false before this function returns, and before the notice appears, so
    // anything the callback does to the screen comes first.
    if (callback) callback(false);
    if (NoAdLoadedUI) NoAdLoadedUI->SetActive(true);
    SetStatus("Ad Not available.");
}

void AdManager::SetStatus(const std::string& text) {
    if (DebugTxt) DebugTxt->text = text;
}
