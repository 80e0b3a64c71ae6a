// The promotional card overlay: what it shows, its close button, and a scene change under it.
#include <memory>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/platform/ads/AdSystem.h"
#include "engine/platform/ads/PromoCardPresenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/WorldFixture.h"

namespace {
// Each test here starts with the advert already on screen: SetUp loads a scene, loads an ad, steps
// once and shows it, so a test's own steps count from the start of the card.
class PromoCardPresenterTest : public WorldFixture {
protected:
    void SetUp() override {
        AdSettings settings;
        // The times in the tests rest on these three seconds.
        settings.cardSeconds = 3.0f;
        ads = &world.AddSystem(
            std::make_unique<AdSystem>(settings, std::vector<PromoCard>{{"Summer sale!", Color::red}}));
        auto owned = std::make_unique<PromoCardPresenter>();
        // The raw pointer is taken before the move, because owned is empty once the system has the
        // presenter.
        presenter = owned.get();
        ads->SetPresenter(std::move(owned));
        Load([](Scene&) {});
        RewardedAd::Load("unit", {},
                         [this](std::shared_ptr<RewardedAd> a, std::optional<AdError>) { ad = a; });
        Step();
        ASSERT_TRUE(ad);
        ad->Show([this] { ++rewards; });
    }

    // Looks a part up by its path under the overlay. It throws instead of returning null, so a
    // missing part fails the test with its path in the message rather than crashing it.
    GameObject& Part(const char* path) {
        GameObject* root = presenter->overlay();
        if (!root) throw std::runtime_error("no overlay");
        GameObject* g = GameObject::Find(std::string("Advert overlay/") + path);
        if (!g) throw std::runtime_error(std::string("no ") + path);
        return *g;
    }

    AdSystem* ads = nullptr;
    PromoCardPresenter* presenter = nullptr;
    std::shared_ptr<RewardedAd> ad;
    int rewards = 0;
};

TEST_F(PromoCardPresenterTest, ShowsTheCardOnTopWithACountdown) {
    ASSERT_TRUE(presenter->overlay());
    EXPECT_EQ(presenter->overlay()->GetComponent<Canvas>()->sortingOrder, PromoCardPresenter::kSortingOrder);
    const Image& card = *Part("Card").GetComponent<Image>();
    EXPECT_TRUE(card.raycastTarget) << "the game below takes no clicks";
    const Rect screen = presenter->overlay()->GetComponent<RectTransform>()->rect();
    const Rect face = card.GetComponent<RectTransform>()->rect();
    EXPECT_EQ(std::tie(face.x, face.y, face.width, face.height),
              std::tie(screen.x, screen.y, screen.width, screen.height))
        << "the whole screen, as a video's";
    EXPECT_EQ(card.color, Color::red);
    EXPECT_EQ(Part("Card/Title").GetComponent<Text>()->text, "Summer sale!");
    Text& countdown = *Part("Card/Countdown").GetComponent<Text>();
    EXPECT_EQ(countdown.text, "Reward in 3");
    // The countdown rounds up: 3 - 1.1 leaves 1.9 seconds, shown as 2. The next two seconds bring
    // the total to 3.1, past the end, so countdown must not be read after them.
    StepSeconds(1.1f);
    EXPECT_EQ(countdown.text, "Reward in 2");
    StepSeconds(2.0f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(presenter->overlay(), nullptr);
    EXPECT_EQ(GameObject::Find("Advert overlay"), nullptr);
}

TEST_F(PromoCardPresenterTest, TheCloseButtonEndsTheAdvertWithoutReward) {
    StepSeconds(1.0f);
    Part("Card/Close").GetComponent<Button>()->Click();
    Step();
    EXPECT_EQ(ads->presentation()->state, AdPresentation::State::Closed);
    EXPECT_EQ(GameObject::Find("Advert overlay"), nullptr);
    // 1 + 3 seconds is more than the whole card, so a reward merely delayed by closing would show
    // up here.
    StepSeconds(3.0f);
    EXPECT_EQ(rewards, 0);
}

TEST_F(PromoCardPresenterTest, ASceneChangeMidAdvertRebuildsTheCard) {
    StepSeconds(1.0f);
    Load([](Scene&) {});
    EXPECT_EQ(GameObject::Find("Advert overlay"), nullptr);
    Step();
    EXPECT_EQ(Part("Card/Countdown").GetComponent<Text>()->text, "Reward in 2");
    // The second before the scene change still counts: 1 + 2.1 passes the three seconds, while a
    // card started afresh would have 0.9 left and no reward yet.
    StepSeconds(2.1f);
    EXPECT_EQ(rewards, 1);
}
}  // namespace
