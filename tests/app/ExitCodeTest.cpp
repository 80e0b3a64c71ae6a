// The program's exit codes: each failure has its own, --help lists them all, and an autopilot
// that finds nothing to press says so with its own code rather than the missing display's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "app/ExitCodes.h"
#include "app/Options.h"
#include "engine/prefs/Prefs.h"
#include "support/TempDir.h"

namespace {
TEST(ExitCodeTest, EveryFailureHasItsOwnCodeAndHelpListsEach) {
    std::set<int> seen;
    for (const ExitCode& c : ExitCodes())
        EXPECT_TRUE(seen.insert(c.code).second) << "code " << c.code << " twice";
    EXPECT_TRUE(seen.contains(kExitNoDisplay) && seen.contains(kExitAutopilotStuck));

    std::string argv0 = "sideslip", help = "--help";
    char* argv[] = {argv0.data(), help.data()};
    Options options;
    testing::internal::CaptureStdout();
    EXPECT_EQ(ParseOptions(2, argv, options), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    for (const ExitCode& c : ExitCodes())
        EXPECT_NE(out.find("  " + std::to_string(c.code) + "  " + c.meaning), std::string::npos) << out;
    EXPECT_NE(out.find("(exit code " + std::to_string(kExitAutopilotStuck) + " if the autopilot"),
              std::string::npos)
        << out;
}

TEST(ExitCodeTest, AnAutopilotWithNothingToPressExitsWithItsOwnCode) {
    TempDir dir;
    // A running engine upgrade locks PLAY, so the pilot finds no way to a level.
    Prefs::Open(dir / Prefs::kFileName);
    Prefs::SetInt("is_player_new_t2", 1);
    Prefs::SetInt("_was_upgrading_engine_car #1 t", 1);
    Prefs::SetString("UpgradeEndTime_is_upgrading_engine_car #1 t_car #1 t", "4102444800");
    Prefs::Save();
    Prefs::Close();
    Prefs::UseMemory();
    const std::string command = std::string("'") + SIDESLIP_BINARY +
                                "' --headless --autopilot --runs 2 --data-dir '" + dir.path().string() +
                                "' >'" + (dir / "log").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kExitAutopilotStuck) << ReadFile(dir / "log");
    EXPECT_NE(ReadFile(dir / "log").find("Autopilot: nothing on the way to Level 1 can be pressed"),
              std::string::npos);
}
}  // namespace
