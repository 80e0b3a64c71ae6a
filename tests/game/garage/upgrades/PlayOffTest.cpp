// While an upgrade or repair of the shown car runs, no way out of the garage starts a run: PLAY is
// off, and so are the play modes' cards and the car screen's DRIVE, until the job completes.
#include "GarageFixture.h"
#include "content/scenes/GarageScene.h"
#include "content/tuning/MenuTuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/util/DeviceClock.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"
#include "game/garage/upgrades/OnlineManager.h"
#include "support/Pointer.h"

namespace {
// Paths as GameObject::Find and Pointer take them. The mode names come from MenuTuning, so
// renaming a mode there keeps these paths valid.
const std::string kModes = "Garage UI/Main Screen/Unlock Game UI/Modes";
const std::string kModesPage = "Garage UI/Play Modes";
const std::string kLevelsPlay = kModesPage + "/" + MenuTuning::kLevelsModeName + " Mode/Play";
const std::string kInfinitePlay = kModesPage + "/" + MenuTuning::kInfiniteModeName + " Mode/Play";
const std::string kCars = "Garage UI/Main Screen/Cars";
const std::string kDrive = "Garage UI/Car Screen/Car 1/Card/Drive";

// One kind of job: `what` names the test, `runningFlag` and `endKey` are the Prefs keys that make
// the garage restore it, and `label` is what PLAY shows while it runs.
struct Job {
    const char* what;
    const char* runningFlag;
    const char* endKey;
    const char* label;
};

class PlayOffTest : public GarageFixture, public ::testing::WithParamInterface<Job> {};

TEST_P(PlayOffTest, TheModesCardsAreOffWhilePlayIsAndBackWhenTheJobCompletes) {
    const Job& job = GetParam();
    constexpr std::int64_t kMinutes = 30;
    Prefs::SetInt(job.runningFlag, 1);
    Prefs::SetString(job.endKey, std::to_string(kNow + 60 * kMinutes));
    // With the infinite mode unlocked, only the running job can be the reason its card is off.
    Prefs::SetInt("_Inifinite_Mode_Unlocked?", 1);
    server.Answer(kTimeAnswer);
    // OpenGarage would go on to the upgrades page; the presses below start from the main screen,
    // so the scene is loaded directly.
    ASSERT_TRUE(world.LoadSceneNow(kGarageScene));
    ASSERT_TRUE(StepUntil([this] { return clock().gotOnlineTime; }));
    Step();
    EXPECT_EQ(PlayLabel(coordinator()), job.label);

    Pointer pointer(world);
    ASSERT_TRUE(pointer.Press(kModes));
    EXPECT_FALSE(pointer.Press(kLevelsPlay));
    EXPECT_FALSE(GameObject::Find("Garage UI/Level Select")) << "the level select stays closed";
    // This card is checked through its `interactable` flag, because pressing it once the job is
    // done would start a run instead of opening the level select.
    EXPECT_FALSE(GameObject::Find(kInfinitePlay)->GetComponent<Button>()->interactable);
    ASSERT_TRUE(pointer.Press("Garage UI/Play Modes/Back"));
    ASSERT_TRUE(pointer.Press(kCars));
    EXPECT_FALSE(pointer.Press(kDrive));
    EXPECT_FALSE(GameObject::Find("Garage UI/Level Select"));

    // Thirty minutes are 1,800 s, which brings the device clock exactly to the stored end. The 1.1
    // s of game time then let the next countdown step notice it and complete the job.
    DeviceClock::Advance(60 * kMinutes);
    StepSeconds(1.1f);
    EXPECT_EQ(PlayLabel(coordinator()), "Play");
    ASSERT_TRUE(pointer.Press(kDrive));
    EXPECT_TRUE(GameObject::Find("Garage UI/Level Select"));
    // Back to the main screen, where the button for the modes page sits.
    ASSERT_TRUE(pointer.Press("Garage UI/Level Select/Back"));
    ASSERT_TRUE(pointer.Press(kModes));
    EXPECT_TRUE(GameObject::Find(kInfinitePlay)->GetComponent<Button>()->interactable);
    ASSERT_TRUE(pointer.Press(kLevelsPlay));
    EXPECT_TRUE(GameObject::Find("Garage UI/Level Select"));
}

// The upgrade and the repair use different flags, end keys and labels but must block the same ways
// out.
INSTANTIATE_TEST_SUITE_P(
    Jobs, PlayOffTest,
    ::testing::Values(Job{"upgrade", "_was_upgrading_engine_car #1 t",
                          "UpgradeEndTime_is_upgrading_engine_car #1 t_car #1 t", "Upgrading..."},
                      Job{"repair", "_was_fixing_car_car #1 t",
                          "UpgradeEndTime_car_fixing_key_car #1 t_car #1 t", "Working..."}),
    [](const auto& info) { return std::string(info.param.what); });
}  // namespace
