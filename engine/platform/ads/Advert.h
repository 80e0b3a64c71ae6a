#pragma once
/// A loaded advert: a handle that can be shown once and destroyed. Main thread only.
///
///     RewardedAd::Load(unit, AdRequest{}, [](std::shared_ptr<RewardedAd> ad, std::optional<AdError> e)
///     {...}); if (ad->CanShowAd()) ad->Show([] { /* the player earned the reward */ });
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/ads/AdTypes.h"

namespace detail {
using AdLoadResult = std::function<void(std::optional<AdResponseInfo>, std::optional<AdError>)>;
/// Hands the load to the world's advert system; the result arrives as an advert event.
void RequestAdLoad(AdFormat format, const std::string& unitId, const AdRequest& request, AdLoadResult result);
}  // namespace detail

class Advert {
public:
    Advert(AdFormat format, AdResponseInfo info) : format_(format), info_(std::move(info)) {}

    AdFormat format() const { return format_; }
    const AdResponseInfo& GetResponseInfo() const { return info_; }
    /// True until the advert was shown or destroyed.
    bool CanShowAd() const { return !shown_ && !destroyed_; }
    /// Puts the advert on screen. `onReward` runs, as an advert event, when and only when the
    /// player watched it to the end; leaving early calls nothing. Does nothing when it cannot show.
    void Show(std::function<void()> onReward);
    /// Releases the handle. An advert already on screen plays on and still rewards.
    void Destroy() { destroyed_ = true; }

private:
    AdFormat format_;
    AdResponseInfo info_;
    bool shown_ = false;
    bool destroyed_ = false;
};

/// A handle of one advert kind, so the kinds cannot be mixed up.
template <AdFormat F>
class AdOf final : public Advert {
public:
    /// Gets the advert or none, and an error or none (exactly one of the two is set).
    using LoadHandler = std::function<void(std::shared_ptr<AdOf>, std::optional<AdError>)>;

    explicit AdOf(AdResponseInfo info) : Advert(F, std::move(info)) {}

    /// Asks the network for an advert; `onLoaded` runs later as an advert event, never inside this call.
    static void Load(const std::string& unitId, const AdRequest& request, LoadHandler onLoaded) {
        detail::RequestAdLoad(F, unitId, request,
                              [onLoaded = std::move(onLoaded)](std::optional<AdResponseInfo> info,
                                                               std::optional<AdError> error) {
                                  if (!onLoaded) return;
                                  if (info)
                                      onLoaded(std::make_shared<AdOf>(std::move(*info)), std::nullopt);
                                  else
                                      onLoaded(nullptr, std::move(error));
                              });
    }
};

using RewardedAd = AdOf<AdFormat::Rewarded>;
using RewardedInterstitialAd = AdOf<AdFormat::RewardedInterstitial>;
