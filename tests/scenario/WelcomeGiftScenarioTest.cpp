// The welcome gift of the first level, pressed as a player does: it pays $500 once, and quitting
// before the tutorial is closed (the player is still new) brings back the welcome but never a
// second gift, however often the game is started again; nor is the gift counted as money the
// run earned.
#include "ScenarioFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/run/GameManager.h"
#include "game/run/RunRecord.h"
#include "support/Pointer.h"
#include "support/TempDir.h"

namespace {
constexpr const char* kGift = "Tutorial Canvas/Tutorial Panel/Card/New Player/Gift/Collect";

class WelcomeGiftScenarioTest : public ScenarioFixture {
protected:
    // A start of the game on the profile file, into the first level, up to its welcome.
    void StartTheFirstLevel() {
        Prefs::Open(profile);
        ASSERT_TRUE(world.LoadSceneNow("Levels 1"));
        StepSeconds(0.5f);
        ASSERT_NE(GameObject::Find("Tutorial Canvas/Tutorial Panel/Card/New Player"), nullptr);
    }
    // The window closed with the tutorial still up (every write has gone to the file already);
    // the next start runs at full speed.
    void Quit() {
        Prefs::Close();
        Time::timeScale = 1.0f;
    }

    TempDir dir;
    std::filesystem::path profile = dir / Prefs::kFileName;
    Pointer pointer{world};
};

TEST_F(WelcomeGiftScenarioTest, TheGiftPaysOnceAcrossQuitsBeforeTheTutorialIsClosed) {
    StartTheFirstLevel();
    ASSERT_TRUE(pointer.Press(kGift));
    EXPECT_EQ(Prefs::GetInt("_money_amount_t1"), 500);
    EXPECT_FALSE(pointer.Press(kGift)) << "the button goes once it has paid";
    Quit();

    for (int start = 0; start < 2; ++start) {
        StartTheFirstLevel();
        EXPECT_FALSE(pointer.Press(kGift)) << "start " << start;
        EXPECT_EQ(Prefs::GetInt("_money_amount_t1"), 500) << "start " << start;
        EXPECT_EQ(Prefs::GetInt("is_player_new_t2"), 0) << "still new: the tutorial was never closed";
        Quit();
    }

    StartTheFirstLevel();
    ASSERT_TRUE(pointer.Press("Tutorial Canvas/Tutorial Panel/Card/Start"));
    EXPECT_EQ(Prefs::GetInt("_money_amount_t1"), 500);
    Quit();
}

TEST_F(WelcomeGiftScenarioTest, TheGiftIsNoMoneyEarnedByTheRun) {
    StartTheFirstLevel();
    ASSERT_TRUE(pointer.Press(kGift));
    ASSERT_TRUE(pointer.Press("Tutorial Canvas/Tutorial Panel/Card/Start"));
    GameManager* run = Supervisor();
    ASSERT_NE(run, nullptr);
    // Standing still at the start until the run ends.
    for (int frame = 0; frame < 60 * 20 && !run->isGameOver; ++frame) Step();
    ASSERT_TRUE(run->isGameOver);
    EXPECT_EQ(run->GMoneyTxt->text, "+$0");
    EXPECT_EQ(run->Money2xSystem.dubledMoney, 0) << "an advert doubles what the run earned, not the gift";
    EXPECT_EQ(RunLog::Current().money, 0);
    EXPECT_EQ(Prefs::GetInt("_money_amount_t1"), 500);
    Quit();
}
}  // namespace
