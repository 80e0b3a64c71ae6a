#pragma once
/// What the local network is showing, and the interface of whatever puts it on screen.
#include "engine/platform/ads/AdTypes.h"

class AdSystem;

struct AdPresentation {
    enum class State {
        Showing,
        /// Left before the countdown ended: no reward.
        Closed,
        /// Watched to the end: the reward was raised.
        Rewarded,
    };

    AdFormat format = AdFormat::Rewarded;
    PromoCard card;
    float seconds = 0.0f;
    float secondsLeft = 0.0f;
    State state = State::Showing;
};

/// Draws the showing advert. The engine itself draws nothing for it.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    /// When the advert appears and at every network step while it shows; the presenter builds
    /// what is missing and updates the rest. Its close control calls `ads.CloseShowing()`.
    virtual void Present(const AdPresentation& showing, AdSystem& ads) = 0;
    /// When the advert ends, watched or closed.
    virtual void Dismiss() = 0;
};
