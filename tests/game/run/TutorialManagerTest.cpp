// The tutorial in the level and in the main menu: the new player's and the returning player's
// panels, the frozen game with unpaid stunts until the tutorial ends, the first level only, the
// stunt trigger shown once a visit, and the gift.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Money.h"
#include "game/driving/ActiveCar.h"
#include "game/run/TutorialManager.h"
#include "support/WorldFixture.h"

namespace {
// Missing or 0 means a new player; EndTutorial stores 1.
const char* kNewKey = "is_player_new_t2";

class TutorialManagerTest : public WorldFixture {
protected:
    // The time scale is global and outlives the scene. It is reset before and after each test, so
    // one that ends frozen does not stop the next.
    void SetUp() override {
        Prefs::UseMemory();
        Time::timeScale = 1.0f;
    }
    void TearDown() override { Time::timeScale = 1.0f; }

    GameObject& Hidden(Scene& s, const char* name) {
        GameObject& g = s.Create(name);
        g.SetActive(false);
        return g;
    }

    // Whether the first level is being played is told to the manager only by Level 1 being active.
    // The new-player flag is left to the caller, who sets it in Prefs before the build.
    void BuildLevel(bool firstLevelPlayed) {
        Load([&](Scene& s) {
            level1 = &s.Create("Level 1");
            level1->SetActive(firstLevelPlayed);
            panel = &Hidden(s, "Tutorial Panel");
            kind = &Hidden(s, "New Player");
            // A child of the new player's part, so it is visible only while that part is shown.
            gift = &s.Create("Gift", &kind->transform());
            old = &Hidden(s, "Returning Player");
            stunt = &Hidden(s, "Stunt Panel");
            // The car front only carries the flag here; it never wakes.
            car = &Hidden(s, "Car Front").AddComponent<ActiveCar>();
            money = &s.Create("Wallets").AddComponent<Money>();
            tutorial = &s.Create("Tutorial").AddComponent<TutorialManager>();
            tutorial->Level1_Object = level1;
            tutorial->TutorialPanel = panel;
            tutorial->KindPlayer = kind;
            tutorial->KindnessGift = gift;
            tutorial->OldPlayer = old;
            tutorial->StuntTutorialPanel = stunt;
            tutorial->activeCar = car;
            tutorial->money = money;
            GameObject& player = s.Create("Car");
            // The trigger tells the car from the rock by this tag; the two colliders are otherwise
            // alike.
            player.tag = "Player";
            playerCollider = &player.AddComponent<BoxCollider>();
            otherCollider = &s.Create("Rock").AddComponent<BoxCollider>();
        });
    }

    void BuildMenu() {
        Load([&](Scene& s) {
            // Starts visible, so finding it hidden later shows that the manager switched it off.
            unlockUi = &s.Create("Unlock Game UI");
            panel = &Hidden(s, "Menu Tutorial");
            tutorial = &s.Create("Tutorial").AddComponent<TutorialManager>();
            tutorial->MainMenu = true;
            tutorial->UnlockGameUI = unlockUi;
            tutorial->MainmenuTutorialPanel = panel;
        });
    }

    GameObject *level1 = nullptr, *panel = nullptr, *kind = nullptr, *gift = nullptr, *old = nullptr,
               *stunt = nullptr;
    GameObject* unlockUi = nullptr;
    ActiveCar* car = nullptr;
    Money* money = nullptr;
    TutorialManager* tutorial = nullptr;
    BoxCollider *playerCollider = nullptr, *otherCollider = nullptr;
};

TEST_F(TutorialManagerTest, ANewPlayerGetsTheWelcomeAfterAFifthOfASecondAndAReturningOneTheOtherPart) {
    BuildLevel(true);
    // The two steps bracket the delay of 0.2 seconds: nothing at 0.15, the panel at 0.25.
    StepSeconds(0.15f);
    EXPECT_FALSE(panel->activeSelf());
    StepSeconds(0.1f);
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_TRUE(kind->activeSelf());
    EXPECT_FALSE(old->activeSelf());
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(car->noStunt);

    StepSeconds(2.0f);
    EXPECT_EQ(Time::timeScale, 0.0f) << "frozen until the tutorial ends";
    tutorial->EndTutorial();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(car->noStunt);
    EXPECT_EQ(Prefs::GetInt(kNewKey, 0), 1);

    // The flag is stored by now, so the same scene takes the returning player's path.
    BuildLevel(true);
    StepSeconds(0.25f);
    EXPECT_TRUE(panel->activeSelf()) << "the level panel shows on every visit of the first level";
    EXPECT_FALSE(kind->activeSelf());
    EXPECT_TRUE(old->activeSelf());
}

TEST_F(TutorialManagerTest, OtherLevelsShowNoTutorialWhateverTheFlag) {
    for (int flag : {0, 1}) {
        Prefs::SetInt(kNewKey, flag);
        BuildLevel(false);
        StepSeconds(1.0f);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(Time::timeScale, 1.0f);
        EXPECT_FALSE(car->noStunt);
    }
}

TEST_F(TutorialManagerTest, TheStuntPanelShowsOnceAVisitWhenThePlayerEntersTheTrigger) {
    Prefs::SetInt(kNewKey, 1);
    BuildLevel(true);
    // Lets the welcome appear and then closes it. Its own freeze and stunt block would otherwise
    // hide whether the trigger sets them.
    StepSeconds(0.3f);
    tutorial->EndTutorial();
    panel->SetActive(false);

    // The rock goes first, because the player's entry uses up the one showing of this visit.
    tutorial->DeliverTriggerEnter(*otherCollider);
    EXPECT_FALSE(stunt->activeSelf());
    tutorial->DeliverTriggerEnter(*playerCollider);
    EXPECT_TRUE(stunt->activeSelf());
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(car->noStunt);
    EXPECT_TRUE(tutorial->once);

    tutorial->EndTutorial();
    // Switched off by hand, so the panel could be active below only if the trigger had shown it
    // again.
    stunt->SetActive(false);
    tutorial->DeliverTriggerEnter(*playerCollider);
    EXPECT_FALSE(stunt->activeSelf());
    EXPECT_EQ(Time::timeScale, 1.0f);

    // The once mark lives in the component and not in Prefs, so a new scene starts without it.
    BuildLevel(true);
    tutorial->DeliverTriggerEnter(*playerCollider);
    EXPECT_TRUE(stunt->activeSelf()) << "a new visit shows it again";
}

// Paid and stored at once: a player who leaves before closing the tutorial meets the welcome
// again, but not the gift.
TEST_F(TutorialManagerTest, TheGiftPaysFiveHundredOncePerProfile) {
    BuildLevel(true);
    StepSeconds(0.25f);
    ASSERT_TRUE(gift->activeInHierarchy());
    tutorial->GiveKindnessMoney();
    EXPECT_EQ(money->money_amount(), 500);
    EXPECT_EQ(Prefs::GetInt("kindness_money_given_t2", 0), 1);
    EXPECT_FALSE(gift->activeSelf());
    // The second call must pay nothing: the stored key guards the payment.
    tutorial->GiveKindnessMoney();
    EXPECT_EQ(money->money_amount(), 500);

    Time::timeScale = 1.0f;  // as the loading routine leaves it
    // EndTutorial was not called, so the new-player flag is still unset while the gift's key is
    // already stored. The two are independent, which is why the welcome returns without the gift.
    BuildLevel(true);
    StepSeconds(0.25f);
    EXPECT_TRUE(kind->activeSelf()) << "still a new player";
    EXPECT_FALSE(gift->activeSelf());
    // Called although the gift is hidden: the payment must be refused by the key, not just by the
    // missing button.
    tutorial->GiveKindnessMoney();
    EXPECT_EQ(money->money_amount(), 500);
}

TEST_F(TutorialManagerTest, TheMenuHidesPartOfItselfFromANewPlayerUntilTheTutorialIsDone) {
    BuildMenu();
    StepSeconds(0.25f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(unlockUi->activeSelf());
    // Unlike the level, the menu keeps running while its tutorial is open.
    EXPECT_EQ(Time::timeScale, 1.0f);

    tutorial->EndTutorial();
    BuildMenu();
    // The panel starts hidden in this scene. Showing it first makes the check below prove that the
    // manager hides it for a returning player.
    panel->SetActive(true);
    StepSeconds(0.25f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(unlockUi->activeSelf());
}
}  // namespace
