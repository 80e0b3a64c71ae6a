/*
 * Builds up requests and formats advert errors and load responses as text.
 */
#include "engine/platform/ads/AdTypes.h"

#include <fmt/format.h>

AdRequest& AdRequest::AddKeyword(std::string keyword) {
    keywords.push_back(std::move(keyword));
    return *this;
}

std::string AdError::ToString() const {
    return fmt::format("error {}: {}", code, message);
}

std::string AdResponseInfo::ToString() const {
    // Any format but Rewarded reads as rewarded interstitial, so a new kind needs its own case
    // here.
    const char* kind = format == AdFormat::Rewarded ? "rewarded" : "rewarded interstitial";
    return fmt::format("local network, {} unit \"{}\", card \"{}\", load {}, keywords [{}]", kind, unitId,
                       card.title, loadNumber, fmt::join(keywords, ", "));
}
