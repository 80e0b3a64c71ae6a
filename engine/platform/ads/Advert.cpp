/*
 * Passes loads and shows to the current world's AdSystem.
 */
#include "engine/platform/ads/Advert.h"

#include "engine/core/Debug.h"
#include "engine/platform/ads/AdSystem.h"

namespace detail {
void RequestAdLoad(AdFormat format, const std::string& unitId, const AdRequest& request,
                   AdLoadResult result) {
    if (AdSystem* ads = AdSystem::Find()) ads->Load(format, unitId, request, std::move(result));
}
}  // namespace detail

void Advert::Show(std::function<void()> onReward) {
    if (!CanShowAd()) {
        Debug::LogWarning("An advert that was shown or destroyed cannot be shown");
        return;
    }
    AdSystem* ads = AdSystem::Find();
    // Marked only once the system accepts the card, so a handle refused because another advert is
    // showing can be tried again.
    if (ads && ads->Present(format_, info_.card, std::move(onReward))) shown_ = true;
}
