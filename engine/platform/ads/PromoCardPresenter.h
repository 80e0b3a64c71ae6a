#pragma once
/// Shows the advert's promotional card as a UI overlay on top of everything: the card in its
/// colour over the whole screen, taking the pointer, with its title, the countdown to the reward
/// and a close button. Rebuilt in the new scene if a scene change takes it away mid-advert.
#include <string>

#include "engine/core/Object.h"
#include "engine/platform/ads/AdPresenter.h"

class GameObject;
class Text;

class PromoCardPresenter final : public AdPresenter {
public:
    static constexpr int kSortingOrder = 1000;

    void Present(const AdPresentation& showing, AdSystem& ads) override;
    void Dismiss() override;

    /// The overlay's root (with the Canvas), or null while no advert shows.
    GameObject* overlay() const { return root_.get(); }
    /// "Reward in 5", counting whole seconds up.
    static std::string CountdownText(float secondsLeft);

private:
    void Build(const AdPresentation& showing, AdSystem& ads);

    Ref<GameObject> root_;
    Ref<Text> countdown_;
};
