#pragma once
// The rewarded adverts the car front shows for the result panels' rewards; the advert manager
// implements it, so driving never names a class of menus/.
#include <functional>

#include "engine/core/Object.h"
#include "game/driving/CarRun.h"

class CarAdverts {
public:
    /// The advert completion callback: true when the reward was earned, false when no advert was ready.
    using AdCallback = std::function<void(bool)>;

    /// The level's run supervisor, handed over by the car front when it starts.
    Ref<CarRun> gameManager;

    /// The callback gets true at the end of the frame in which the reward was earned.
    virtual void ShowActionRewardedAd(AdCallback callback) = 0;

protected:
    ~CarAdverts() = default;
};
