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

class SettingsPrecedence : public ::testing::Test {
protected:
    void SetUp() override {
        configHome_ = fs::temp_directory_path() / ("sideslip-settings-" + std::to_string(::getpid()));
        fs::remove_all(configHome_);
        fs::create_directories(configHome_ / "sideslip");
    }
    void TearDown() override { fs::remove_all(configHome_); }

    void WriteConfig(const std::string& text) {
        std::ofstream(configHome_ / "sideslip" / "sideslip.toml") << text;
    }

    // Parses the flags and loads the settings as the program does at start.
    void Load(std::vector<std::string> flags) {
        flags.insert(flags.begin(), "sideslip");
        std::vector<char*> argv;
        for (std::string& f : flags) argv.push_back(f.data());
        Options options;
        ASSERT_FALSE(ParseOptions(static_cast<int>(argv.size()), argv.data(), options).has_value());
        ScopedEnv config("XDG_CONFIG_HOME", configHome_.c_str());
        LoadAppSettings(options);
    }

    fs::path configHome_;
};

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
    Load(flags);
    EXPECT_EQ(AppSettings::Get("time_host"), l.expected);
}

INSTANTIATE_TEST_SUITE_P(Sources, TimeHostLayers,
                         ::testing::Values(Layer{"none", false, false, false, "https://timeapi.io"},
                                           Layer{"file", true, false, false, "https://file.example"},
                                           Layer{"file_env", true, true, false, "https://env.example"},
                                           Layer{"file_env_flag", true, true, true, "https://flag.example"},
                                           Layer{"env_flag", false, true, true, "https://flag.example"},
                                           Layer{"file_flag", true, false, true, "https://flag.example"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsPrecedence, KeysWithoutAFlagTakeTheFileThenTheEnvironment) {
    WriteConfig("ad_keyword = \"drift\"\nad_fill = \"never\"\n");
    ScopedEnv env("SIDESLIP_AD_FILL", "always");
    Load({});
    EXPECT_EQ(AppSettings::Get("ad_keyword"), "drift");
    EXPECT_EQ(AppSettings::Get("ad_fill"), "always");
}

TEST_F(SettingsPrecedence, TheDataFolderFlagWinsAndAnEmptyOneFallsBackToTheDefault) {
    ScopedEnv data("XDG_DATA_HOME", "/tmp/sideslip-xdg-data");
    ScopedEnv env("SIDESLIP_DATA_DIR", nullptr);
    Load({});
    EXPECT_EQ(fs::path(AppSettings::Get("data_dir")), fs::path("/tmp/sideslip-xdg-data/sideslip"));
    Load({"--data-dir", "/tmp/elsewhere"});
    EXPECT_EQ(AppSettings::Get("data_dir"), "/tmp/elsewhere");
}

TEST_F(SettingsPrecedence, AHeadlessAutopilotWithNoEndGivenPlaysOneRun) {
    struct Case {
        std::vector<std::string> flags;
        const char* runs;
    };
    const Case cases[] = {
        {{"--headless", "--autopilot"}, "1"},
        {{"--headless", "--autopilot", "--runs", "4"}, "4"},
        {{"--headless", "--autopilot", "--seconds", "30"}, ""},
        {{"--headless", "--autopilot", "--frames", "600"}, ""},
        {{"--autopilot"}, ""},
        {{"--headless"}, ""},
    };
    for (const Case& c : cases) {
        AppSettings::Set("runs", "");
        Load(c.flags);
        EXPECT_EQ(AppSettings::Get("runs", ""), c.runs) << c.flags.size() << " flags, " << c.flags.back();
    }
    AppSettings::Set("runs", "");
    AppSettings::Set("autopilot", "");
}
}  // namespace
