// The rewards of a run over the real level scene and the real advert cards: the autopilot wins
// a run with a money bag, opens the bag and doubles its money on the win panel before it moves
// on, and the wallet ends at the run's earnings, the bag and twice the earnings again. And a
// spike's retry window paid for with an advert.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "app/Systems.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/ads/AdSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/core/Money.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/menus/AdManager.h"
#include "game/run/GameManager.h"
#include "game/run/RunRecord.h"
#include "support/WorldFixture.h"

namespace {
class RewardScenarioTest : public WorldFixture {
protected:
    RewardScenarioTest() {
        Prefs::UseMemory();
        AppSettings::Set("ad_rewarded_unit", "local-rewarded");
        SceneManager::ClearRegistry();
        RegisterContent();
        // The program's advert settings: every load fills after half a second, cards show 5 s.
        AdSettings settings;
        settings.latency = 0.5f;
        ads = InstallSystems(
                  world,
                  {.adSettings = settings, .advertPresenter = false, .net = false, .notifications = false})
                  .ads;
    }

    /// The second level of the first block (the first has the tutorial), on a fresh profile.
    GameManager& LoadLevel(int seed) {
        Prefs::DeleteAll();
        Prefs::SetInt("LastLevel", 1);
        Random::InitState(seed);
        EXPECT_TRUE(world.LoadSceneNow("Levels 1"));
        Step();
        return *FindObjectOfType<GameManager>();
    }
    static bool BagPlaced() {
        for (GameObject* g : GameObject::FindGameObjectsWithTag("Money Bag"))
            if (g->activeInHierarchy()) return true;
        return false;
    }
    /// Steps until `done` or `seconds` of frames have passed; true when done.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    /// The number in a label such as "+$1,234".
    static int Digits(const std::string& text) {
        std::string digits;
        for (char c : text)
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        return digits.empty() ? 0 : std::stoi(digits);
    }

    AdSystem* ads = nullptr;
};

TEST_F(RewardScenarioTest, TheAutopilotOpensItsBagAndDoublesItsMoneyAndTheWalletAddsUp) {
    AppSettings::Set("autopilot", "1");
    // Not every layout carries a bag on the autopilot's line: the first seed that wins with one.
    Ref<GameManager> run;
    for (int seed = 1; seed <= 20 && !run; ++seed) {
        RunLog::Clear();
        GameManager& gm = LoadLevel(seed);
        if (!BagPlaced()) continue;
        StepUntil([&] { return gm.isGameWon || gm.isGameOver; }, 120.0f);
        if (gm.isGameWon && gm.hadBag) run = &gm;
    }
    ASSERT_TRUE(run) << "no seed gave a won run with a bag";
    Money& wallet = *run->_money;
    const int start = run->lastMoney;
    const RunRecord& record = RunLog::Finished().front();

    // The win panel's money is the run's earnings once the end-of-run payouts are in (first
    // frame of the end); the double money offers twice that.
    ASSERT_TRUE(StepUntil([&] { return ads->isShowing(); }, 10.0f)) << "the autopilot opens the bag";
    const int earned = Digits(run->MoneyTxt->text);
    EXPECT_GT(earned, 0);
    EXPECT_EQ(record.money, earned);
    EXPECT_EQ(run->Money2xSystem.dubledMoney, 2 * earned);
    // Drift or stunt money that the car front pays after the panel was written (a pending tick)
    // goes to the wallet too, and is not doubled.
    const int scoredAtEnd = record.drift_money + record.stunt_money;

    int bag = 0, doubled = 0;
    int before = wallet.money_amount();
    // The bag, then the double money, before the flow pilot presses next level (a new scene).
    ASSERT_TRUE(StepUntil(
        [&] {
            if (!run) return true;
            const int now = wallet.money_amount();
            if (record.bags_opened == 1 && bag == 0) bag = now - before;
            if (record.money_doubled > 0 && doubled == 0) doubled = now - before;
            before = now;
            return false;
        },
        60.0f))
        << "the flow moved on";
    EXPECT_GE(bag, 1000);
    EXPECT_LE(bag, 8000);
    EXPECT_EQ(doubled, 2 * earned);
    EXPECT_EQ(record.bags_collected, 1);
    EXPECT_EQ(record.bags_opened, 1);
    EXPECT_EQ(record.money_doubled, 2 * earned);
    const int lateScore = record.drift_money + record.stunt_money - scoredAtEnd;
    EXPECT_EQ(Prefs::GetInt(Money{}.saveKey, 0), start + earned + lateScore + bag + 2 * earned);
    EXPECT_EQ(log.Count("User Earned Reward!"), 4) << "two adverts for the bag, two for the double money";
    EXPECT_FALSE(log.Contains("Failed to get reward"));
}

TEST_F(RewardScenarioTest, ARetryPaidByAnAdvertPutsTheCarBackWhileTheGameWaits) {
    GameManager& gm = LoadLevel(1);
    ASSERT_TRUE(StepUntil(
        [&] { return dynamic_cast<AdManager&>(*gm.activeCar->AdManager)._rewardedAd != nullptr; }, 3.0f));
    CarSystem& car = *gm.activeCar->GetCar();
    gm.IncStar(0.5f, {40.0f, 0.8f, 0.0f});
    StepSeconds(0.5f);
    gm.RetryGameOver();
    StepSeconds(0.5f);
    gm.RetryBtn->Click();
    ASSERT_TRUE(ads->isShowing());
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
    StepSeconds(5.1f);
    ASSERT_FALSE(ads->isShowing());
    Step(2);
    EXPECT_FALSE(gm.retrying);
    EXPECT_FALSE(gm.isGameOver) << "the 2 s window did not run out behind the 5 s advert";
    EXPECT_FALSE(gm.RetryUI->activeSelf());
    EXPECT_LT(glm::distance(car.transform().position(), gm.RecoveryPos), 0.5f);
    StepSeconds(3.0f);
    EXPECT_FALSE(gm.isGameOver);
}
}  // namespace
