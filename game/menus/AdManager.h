#pragma once
// Pays every reward that costs the player an advert. Keeps one rewarded advert loaded (and, in
// the garage, one rewarded interstitial advert) and calls the caller back with true once the
// player earned the reward, or at once with false when no advert is ready.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/ads/Advert.h"
#include "game/driving/CarAdverts.h"

class GameManager;
class GameObject;
class Text;

class AdManager : public Behaviour, public CarAdverts {
public:
    using AdCallback = CarAdverts::AdCallback;

    std::string _adUnitId = AppSettings::Get("ad_rewarded_unit");
    std::string _adInisUnitId = AppSettings::Get("ad_interstitial_unit");
    std::shared_ptr<RewardedAd> _rewardedAd;
    std::shared_ptr<RewardedInterstitialAd> _rewardedInterstitialAd;
    Ref<GameObject> NoAdLoadedUI;
    Ref<Text> DebugTxt;
    bool mainMenu = false;
    AdCallback _onAdCompleteCallback;

    /// The callback gets true at the end of the frame in which the reward was earned.
    void ShowActionRewardedAd(AdCallback callback) override;
    /// The callback gets true from within the reward notification itself.
    void ShowActionRewardedInterstitialAd(AdCallback callback);
    void ShowRewardedAd();
    void LoadRewardedAd();
    void LoadRewardedInterstitialAd();

protected:
    void Start() override;

private:
    Routine InitializeAds();
    Routine DeliverRewardAtEndOfFrame();
    Routine LoadRewardedAdAtEndOfFrame();
    void AdNotAvailable(const AdCallback& callback);
    void SetStatus(const std::string& text);
};
