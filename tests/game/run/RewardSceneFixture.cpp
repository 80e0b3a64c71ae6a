/*
 * Loads a real level with a local advert network and gives tests the steps to reach a reward and
 * collect it. The constructor prepares preferences, advert settings and systems; LoadLevel then
 * finds the scene's objects and must run before the other helpers, which use those pointers.
 * AdvertReady and Watch step the world frame by frame until an advert is loaded or its card has
 * closed.
 */
#include "RewardSceneFixture.h"

#include "app/Systems.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/ads/AdSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/util/Random.h"
#include "game/core/Money.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/menus/AdManager.h"
#include "game/run/GameManager.h"

RewardSceneFixture::RewardSceneFixture() {
    // The static initialiser registers the content once for the whole process, however many tests
    // build this fixture.
    static const bool registered = (RegisterContent(), true);
    (void)registered;
    // Memory storage is chosen first, so that DeleteAll clears only that and not preferences saved
    // on disk.
    Prefs::UseMemory();
    Prefs::DeleteAll();
    Prefs::SetInt("LastLevel", 1);
    AppSettings::Set("ad_rewarded_unit", "local-rewarded");
    AdSettings settings;
    settings.cardSeconds = kCardSeconds;
    ads = InstallSystems(world, {.uiInput = false,
                                 .adSettings = settings,
                                 .advertPresenter = false,
                                 .net = false,
                                 .notifications = false})
              .ads;
}

void RewardSceneFixture::LoadLevel(const std::string& sceneName) {
    Random::InitState(3);
    ASSERT_TRUE(world.LoadSceneNow(sceneName));
    Step();
    gm = FindObjectOfType<GameManager>();
    front = FindObjectOfType<ActiveCar>();
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(front, nullptr);
    // The cast gives null if the car front refers to another type, which the assertion below
    // reports.
    adverts = dynamic_cast<AdManager*>(front->AdManager.get());
    money = gm->_money.get();
    ASSERT_NE(adverts, nullptr);
    ASSERT_TRUE(AdvertReady());
}

// Looks before it steps, so an advert that is already loaded costs no frame; gives up after 300
// frames.
bool RewardSceneFixture::AdvertReady() {
    for (int frame = 0; frame < 300; ++frame) {
        if (adverts->_rewardedAd && adverts->_rewardedAd->CanShowAd()) return true;
        Step();
    }
    return false;
}

bool RewardSceneFixture::Watch(Button& button) {
    button.Click();
    if (!ads->isShowing()) return false;
    while (ads->isShowing()) Step();
    // The reward arrives at the end of the next frame.
    Step(2);
    return true;
}

// Puts the car back at the gate, at rest, on every frame until the win is registered, for at most
// 120 frames.
void RewardSceneFixture::Win() {
    Rigidbody& body = *front->GetCar()->GetComponent<Rigidbody>();
    for (int frame = 0; frame < 120 && !gm->isGameWon; ++frame) {
        body.transform().SetPosition(gm->transform().position() + Vector3(0.0f, 1.0f, 0.0f));
        body.SetVelocity(Vec3::zero);
        Step();
    }
    ASSERT_TRUE(gm->isGameWon);
}

GameObject& RewardSceneFixture::ShownCard() const {
    return *(gm->isGameWon ? gm->GameWinUI : gm->GameOver_UI)->GetChild(0);
}

// Reports the first error line's text as a test failure, so the output shows more than a bare
// false.
bool RewardSceneFixture::NoErrors() const {
    for (const LogLine& line : log.lines())
        if (line.level == LogLevel::Error) {
            ADD_FAILURE() << line.text;
            return false;
        }
    return true;
}
