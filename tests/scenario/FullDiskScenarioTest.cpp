// The whole game on a disk that takes no writes: a returning player presses PLAY and the first
// level in the garage, and the level plays to its end on the progress kept in memory; once the
// disk has room again, that progress reaches the save.
#include <string>

#include "ScenarioFixture.h"
#include "content/Content.h"
#include "content/autopilot/FlowPilot.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AppSettings.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/util/Random.h"
#include "game/menus/ScenceManager.h"
#include "game/run/RunRecord.h"
#include "support/Pointer.h"
#include "support/StorageFaults.h"
#include "support/TempDir.h"

namespace {
constexpr int kSavedMoney = 14781;

class FullDiskScenarioTest : public ScenarioFixture {
protected:
    void SetUp() override {
        ScopedStorageFault::Install();
        {
            PrefsStore profile(file);
            profile.SetInt("_money_amount_t1", kSavedMoney);
            profile.SetInt("_diamond_amount_t1", 4);
            profile.Save();
        }
        Prefs::Open(file);
        Random::InitState(7);
    }
    void TearDown() override { Prefs::Close(); }

    int SavedMoney() const { return PrefsStore::OpenReadOnly(file)->GetInt("_money_amount_t1", -1); }

    TempDir dir;
    std::filesystem::path file = dir / "prefs.sqlite3";
};

TEST_F(FullDiskScenarioTest, ALevelEnteredWhileEveryWriteFailsPlaysToItsEnd) {
    ScopedStorageFault full(StorageFault::Full, StorageOp::Write);
    ASSERT_TRUE(world.LoadSceneNow(DefaultSceneName()));
    Step();
    Pointer pointer(world);
    if (GameObject* welcome = GameObject::Find("Menu Tutorial"); welcome && welcome->activeInHierarchy()) {
        ASSERT_TRUE(pointer.Press("OK"));
    }
    ASSERT_TRUE(pointer.Press("Garage UI/Main Screen/Play"));
    ASSERT_TRUE(pointer.Press(*FindObjectOfType<ScenceManager>()->LevelDisplay.at(0).Btn));

    // From the level on, the autopilot drives and the flow quits after this one run.
    AppSettings::Set("autopilot", "1");
    AppSettings::Set("runs", "1");
    for (int second = 0; second < 300 && !FlowPilot::finished(); ++second) StepSeconds(1.0f);
    ASSERT_EQ(RunLog::Finished().size(), 1u);
    const RunRecord& run = RunLog::Finished()[0];
    EXPECT_EQ(run.scene, "Levels 1");
    EXPECT_FALSE(run.outcome.empty());
    EXPECT_GT(full.failures(), 0);

    const int money = Prefs::GetInt("_money_amount_t1");
    // The new player's first level pays the welcome gift too, which is no money of the run.
    const int gift = Prefs::GetInt("kindness_money_given_t2", 0) == 1 ? 500 : 0;
    EXPECT_EQ(money, kSavedMoney + gift + run.money)
        << "the wallet reads back what the run and the gift paid";
    EXPECT_EQ(SavedMoney(), kSavedMoney) << "nothing reached the file";
    EXPECT_EQ(log.Count("Could not write stored settings " + file.string()), 1);
    EXPECT_EQ(log.Count("tored setting"), 1) << "no other line about the save";

    full.Clear();
    Prefs::Save();
    EXPECT_EQ(SavedMoney(), money);
    EXPECT_EQ(PrefsStore::OpenReadOnly(PrefsStore::LastGoodCopyPath(file))->GetInt("_money_amount_t1"),
              money);
}
}  // namespace
