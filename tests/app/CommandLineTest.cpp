// What a user sees of the command line: --version, --help listing every setting, and bad flags
// named with a non-zero exit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/ConfigSettings.h"
#include "app/ExitCodes.h"
#include "app/Options.h"

namespace {
struct Parsed {
    // Empty when ParseOptions returns no exit code; comparing it with 0 then fails, so a zero exit
    // and no exit stay distinct.
    std::optional<int> code;
    std::string out, err;
};

// Runs the parser inside the test process. The program's name goes in front as argv[0], and args
// is taken by value to give argv writable strings that last through the call.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "sideslip");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    Options options;
    // Both captures are ended before returning, as GoogleTest allows only one at a time for each
    // stream.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Parsed p;
    p.code = ParseOptions(static_cast<int>(argv.size()), argv.data(), options);
    p.out = testing::internal::GetCapturedStdout();
    p.err = testing::internal::GetCapturedStderr();
    return p;
}

// Whether a line of `help` names the flag and gives `text` with it.
bool FlagLineSays(const std::string& help, const std::string& flag, const std::string& text) {
    // Flag and text have to share a line. The spaces around the flag keep a search for --run from
    // matching --runs.
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);)
        if (line.find("  " + flag + " ") != std::string::npos && line.find(text) != std::string::npos)
            return true;
    return false;
}

TEST(CommandLineTest, VersionPrintsTheProjectVersionAndExitsCleanly) {
    Parsed p = Parse({"--version"});
    ASSERT_EQ(p.code, 0);
    EXPECT_EQ(p.out, VersionText() + "\n");
    // A fixed prefix is checked as well, because the comparison above accepts whatever VersionText
    // returns.
    EXPECT_TRUE(p.out.starts_with("sideslip 0.")) << p.out;
}

TEST(CommandLineTest, HelpListsEverySettingWithItsKeyVariableAndFlag) {
    Parsed p = Parse({"--help"});
    ASSERT_EQ(p.code, 0);
    // Walks the settings table itself, so a new setting is covered without a change here; one
    // without a flag is checked for its key and variable only.
    for (const ConfigSetting& s : ConfigSettings()) {
        EXPECT_NE(p.out.find(std::string("  ") + s.key + " "), std::string::npos) << s.key;
        EXPECT_NE(p.out.find(EnvName(s.key)), std::string::npos) << s.key;
        if (s.flag) {
            EXPECT_TRUE(FlagLineSays(p.out, s.flag, s.help)) << s.key << ": the flag's help is the setting's";
        }
    }
    EXPECT_NE(p.out.find("--version"), std::string::npos);
}

TEST(CommandLineTest, BadFlagsAreNamedAndExitWithTheUsageCode) {
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    // In order: a value that is not a number, an unknown flag, a flag without its value and a
    // command without its subcommand. The second member is the text the error output must contain.
    const Case cases[] = {{{"--frames", "many"}, "--frames"},
                          {{"--no-such-flag"}, "--no-such-flag"},
                          {{"--runs"}, "--runs"},
                          {{"prefs"}, "subcommand is required"}};
    for (const Case& c : cases) {
        Parsed p = Parse(c.args);
        EXPECT_EQ(p.code, kExitUsage) << c.named;
        EXPECT_NE(p.err.find(c.named), std::string::npos) << p.err;
    }
}
}  // namespace
