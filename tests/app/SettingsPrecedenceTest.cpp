// Settings come from code defaults, then the config file, then SIDESLIP_* variables, then the
// command line; each later source wins over the earlier ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/platform/AppSettings.h"
#include "support/ScopedEnv.h"

namespace {
namespace fs = std::filesystem;

// Plants values in a config file, in environment variables and in flags, sends them through
// ParseOptions and LoadAppSettings, and reads the outcome from AppSettings. The file and the
// variables must be in place before Load is called, as that is when they are read. An empty string
// from Load means nothing was wrong. AppSettings is shared by the whole process and outlives a
// test, so values that could mislead a later check are cleared by hand.
class SettingsPrecedence : public ::testing::Test {
protected:
    void SetUp() override {
        configHome_ = fs::temp_directory_path() / ("sideslip-settings-" + std::to_string(::getpid()));
        fs::remove_all(configHome_);
        fs::create_directories(configHome_ / "sideslip");
    }
    void TearDown() override { fs::remove_all(configHome_); }

    // Replaces the whole file. The temporary stream is closed at the end of the statement, so the
    // text is on disk before Load reads it. The folder has to exist already, which SetUp sees to.
    void WriteConfig(const std::string& text) {
        std::ofstream(configHome_ / "sideslip" / "sideslip.toml") << text;
    }

    // Parses the flags and loads the settings as the program does at start; returns what the
    // loading found wrong.
    std::string Load(std::vector<std::string> flags) {
        // The first argument is the program's name by convention, so the flags start at the
        // second. The vector is a copy of the caller's, and it must not change once the pointers
        // into its strings are taken below.
        flags.insert(flags.begin(), "sideslip");
        std::vector<char*> argv;
        for (std::string& f : flags) argv.push_back(f.data());
        Options options;
        EXPECT_FALSE(ParseOptions(static_cast<int>(argv.size()), argv.data(), options).has_value());
        // Points the config lookup at the test's folder just for this call; the guard ends when
        // Load returns.
        ScopedEnv config("XDG_CONFIG_HOME", configHome_.c_str());
        return LoadAppSettings(options);
    }

    fs::path configHome_;
};

// One combination of sources for the same key. Each source gives a different host, so the expected
// value shows which one won.
struct Layer {
    const char* name;
    bool file, env, flag;
    const char* expected;
};

class TimeHostLayers : public SettingsPrecedence, public ::testing::WithParamInterface<Layer> {};

TEST_P(TimeHostLayers, TheLastSourceGivingTheKeyWins) {
    const Layer& l = GetParam();
    if (l.file) WriteConfig("time_host = \"https://file.example\"\n");
    ScopedEnv env("SIDESLIP_TIME_HOST", l.env ? "https://env.example" : nullptr);
    std::vector<std::string> flags;
    if (l.flag) flags = {"--time-host", "https://flag.example"};
    EXPECT_EQ(Load(flags), "");
    EXPECT_EQ(AppSettings::Get("time_host"), l.expected);
}

// The first case has no source and yields the code default. The last two leave out one of the
// earlier sources, so the flag must win whether or not the ones below it are present.
INSTANTIATE_TEST_SUITE_P(Sources, TimeHostLayers,
                         ::testing::Values(Layer{"none", false, false, false, "https://timeapi.io"},
                                           Layer{"file", true, false, false, "https://file.example"},
                                           Layer{"file_env", true, true, false, "https://env.example"},
                                           Layer{"file_env_flag", true, true, true, "https://flag.example"},
                                           Layer{"env_flag", false, true, true, "https://flag.example"},
                                           Layer{"file_flag", true, false, true, "https://flag.example"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Precedence is settled key by key: ad_fill is in both sources and becomes "always", while
// ad_keyword, which the variable does not touch, keeps the file's "drift".
TEST_F(SettingsPrecedence, KeysWithoutAFlagTakeTheFileThenTheEnvironment) {
    WriteConfig("ad_keyword = \"drift\"\nad_fill = \"never\"\n");
    ScopedEnv env("SIDESLIP_AD_FILL", "always");
    EXPECT_EQ(Load({}), "");
    EXPECT_EQ(AppSettings::Get("ad_keyword"), "drift");
    EXPECT_EQ(AppSettings::Get("ad_fill"), "always");
}

TEST_F(SettingsPrecedence, TheDataFolderFlagWinsAndAnEmptyOneFallsBackToTheDefault) {
    ScopedEnv data("XDG_DATA_HOME", "/tmp/sideslip-xdg-data");
    ScopedEnv env("SIDESLIP_DATA_DIR", nullptr);
    // With neither flag nor variable the folder is "sideslip" under XDG_DATA_HOME; the second Load
    // then shows the flag replacing it.
    EXPECT_EQ(Load({}), "");
    EXPECT_EQ(fs::path(AppSettings::Get("data_dir")), fs::path("/tmp/sideslip-xdg-data/sideslip"));
    EXPECT_EQ(Load({"--data-dir", "/tmp/elsewhere"}), "");
    EXPECT_EQ(AppSettings::Get("data_dir"), "/tmp/elsewhere");
}

TEST_F(SettingsPrecedence, AHeadlessAutopilotWithNoEndGivenPlaysOneRun) {
    struct Case {
        std::vector<std::string> flags;
        const char* runs;
    };
    // One run is filled in only when headless and autopilot are both given and nothing else sets
    // an end. With "--seconds 30" or "--frames 600" the end is known, so runs stays empty.
    const Case cases[] = {
        {{"--headless", "--autopilot"}, "1"},
        {{"--headless", "--autopilot", "--runs", "4"}, "4"},
        {{"--headless", "--autopilot", "--seconds", "30"}, ""},
        {{"--headless", "--autopilot", "--frames", "600"}, ""},
        {{"--autopilot"}, ""},
        {{"--headless"}, ""},
    };
    for (const Case& c : cases) {
        // Settings outlive a Load, so without this the "4" of the second case could still stand in
        // the third, which expects none.
        AppSettings::Set("runs", "");
        EXPECT_EQ(Load(c.flags), "");
        EXPECT_EQ(AppSettings::Get("runs", ""), c.runs) << c.flags.size() << " flags, " << c.flags.back();
    }
    // Later tests in this process must not find the autopilot or a run count left on.
    AppSettings::Set("runs", "");
    AppSettings::Set("autopilot", "");
}

// A TOML boolean becomes "1", not "true", while numbers keep their written form, even for
// ad_keyword, which is otherwise given as text.
TEST_F(SettingsPrecedence, NumbersAndBooleansInTheFileAreTakenAsTheirText) {
    WriteConfig("gles = true\nad_latency = 1.5\nad_keyword = 7\n");
    EXPECT_EQ(Load({}), "");
    EXPECT_EQ(AppSettings::Get("gles"), "1");
    EXPECT_EQ(AppSettings::Get("ad_latency"), "1.5");
    EXPECT_EQ(AppSettings::Get("ad_keyword"), "7");
}

// Different spellings end up as "0" or "1": the file's "on" loses to the variable's "false",
// giving "0", and the flag beats both, giving "1". Once the inner block ends the variable no
// longer applies and the file decides again.
TEST_F(SettingsPrecedence, TheGlesSwitchComesFromTheFileTheEnvironmentOrTheFlag) {
    WriteConfig("gles = \"on\"\n");
    {
        ScopedEnv env("SIDESLIP_GLES", "false");
        EXPECT_EQ(Load({}), "");
        EXPECT_EQ(AppSettings::Get("gles"), "0");
        EXPECT_EQ(Load({"--gles"}), "");
        EXPECT_EQ(AppSettings::Get("gles"), "1");
    }
    EXPECT_EQ(Load({}), "");
    EXPECT_EQ(AppSettings::Get("gles"), "1");
}

struct BadSource {
    const char* name;
    const char* file;     // the config file's text, or null for none
    const char* envName;  // a variable to set, or null
    const char* envValue;
    std::vector<std::string> mentions;  // what the message must name
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // struct's raw bytes.
    friend void PrintTo(const BadSource& c, std::ostream* os) { *os << c.name; }
};

class BadSettings : public SettingsPrecedence, public ::testing::WithParamInterface<BadSource> {};

TEST_P(BadSettings, AreRefusedWithTheirSourceNamed) {
    const BadSource& c = GetParam();
    if (c.file) WriteConfig(c.file);
    // The guard has to live until Load has run, so it is made in every case; those without a
    // variable pass a name no case uses and a null value.
    ScopedEnv env(c.envName ? c.envName : "SIDESLIP_UNUSED", c.envValue);
    std::string why = Load({});
    ASSERT_FALSE(why.empty());
    for (const std::string& m : c.mentions) EXPECT_NE(why.find(m), std::string::npos) << why;
}

// For the file the message must give the line as well: the unknown key is on the second line,
// hence "sideslip.toml:2". A variable has no line, so its own name is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSettings,
    ::testing::Values(
        BadSource{
            "broken_toml", "ad_keyword = \"drift\"\ntime_host = \n", nullptr, nullptr, {"sideslip.toml:2"}},
        BadSource{"unknown_key",
                  "ad_keyword = \"x\"\ntime_hots = \"x\"\n",
                  nullptr,
                  nullptr,
                  {"sideslip.toml:2", "unknown setting time_hots"}},
        BadSource{"table_value", "ad_fill = [\"never\"]\n", nullptr, nullptr, {"sideslip.toml:1", "ad_fill"}},
        BadSource{"bad_fill_in_file",
                  "ad_fill = \"sometimes\"\n",
                  nullptr,
                  nullptr,
                  {"sideslip.toml:1", "ad_fill \"sometimes\""}},
        BadSource{
            "bad_switch_in_env", nullptr, "SIDESLIP_GLES", "maybe", {"SIDESLIP_GLES", "gles \"maybe\""}},
        BadSource{"bad_latency_in_env", nullptr, "SIDESLIP_AD_LATENCY", "soon", {"SIDESLIP_AD_LATENCY"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
