// A seeded two-run flow from a fresh profile, hashed: the levels, their tracks, outcomes, stars,
// earnings and game time of every run. Any change that moves the game's simulation or its
// random draws moves this hash; renew it with scripts/update-golden when that is the intent.
#include <fmt/format.h>

#include <string>

#include "ScenarioFixture.h"
#include "content/Content.h"
#include "content/autopilot/FlowPilot.h"
#include "engine/platform/AppSettings.h"
#include "engine/util/Random.h"
#include "game/run/RunRecord.h"
#include "support/Golden.h"

namespace {
constexpr int kRuns = 2;

std::string Describe(const RunRecord& r) {
    std::string text = fmt::format("{} {} {} [{}] ", r.level, r.scene, r.outcome, r.reason);
    for (const std::string& piece : r.track) text += piece + ",";
    return text + fmt::format(" {:.3f} {} {} {} {} {} {} {} {} {:.3f}\n", r.stars, r.money, r.diamonds,
                              r.drift_money, r.stunt_money, r.checkpoints_passed, r.bags_collected,
                              r.bags_opened, r.money_doubled, r.game_seconds);
}

class GoldenRunTest : public ScenarioFixture {
protected:
    void SetUp() override {
        Random::InitState(1);
        AppSettings::Set("autopilot", "1");
        AppSettings::Set("runs", std::to_string(kRuns));
    }
};

TEST_F(GoldenRunTest, TheSeededRunMatchesTheCommittedHash) {
    ASSERT_TRUE(world.LoadSceneNow(DefaultSceneName()));
    for (int frame = 0; frame < 60 * 600 && !FlowPilot::finished(); ++frame) Step();
    ASSERT_TRUE(FlowPilot::finished()) << "runs finished: " << FlowPilot::runsFinished();
    std::string report;
    for (const RunRecord& run : RunLog::Finished()) report += Describe(run);
    EXPECT_GOLDEN("autopilot-flow", Golden::Hash(report)) << report;
}
}  // namespace
