// `sideslip prefs list` and `prefs get KEY` read a profile and never change it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/PrefsCommand.h"
#include "engine/prefs/Prefs.h"

namespace {
namespace fs = std::filesystem;

// Puts a profile with one int, one float and one string key into a folder of its own, closes it,
// and runs the two read commands on that folder. The commands get only the folder's path, print
// tab-separated text to standard output, which the tests capture, and return zero on success.
// SetUp and TearDown run around each test, so each starts from the same three keys.
class PrefsCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("sideslip-prefs-cmd-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        Prefs::Open(dir_ / Prefs::kFileName);
        Prefs::SetInt("_money_amount_t1", 14781);
        Prefs::SetFloat("Render Scale", 0.75f);
        Prefs::SetString("Selected Car", "Car 2");
        Prefs::Save();
        Prefs::Close();
    }
    void TearDown() override {
        Prefs::UseMemory();
        fs::remove_all(dir_);
    }

    fs::path dir_;
};

TEST_F(PrefsCommand, ListPrintsEveryKeyWithItsKindAndValue) {
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(ListPrefs(dir_.string()), 0);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("_money_amount_t1\tint\t14781\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Render Scale\tfloat\t0.75\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Selected Car\tstring\tCar 2\n"), std::string::npos) << out;
}

TEST_F(PrefsCommand, GetPrintsOneKeyAndAMissingKeyFails) {
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(GetPref(dir_.string(), "_money_amount_t1"), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "int\t14781\n");
    // A missing key must show in the result code, so a script can tell it from a key with an empty
    // value.
    EXPECT_NE(GetPref(dir_.string(), "no such key"), 0);
}

TEST_F(PrefsCommand, AFolderWithoutAProfileFailsAndStaysEmpty) {
    // This folder is never created, so a command that opened a profile for writing here would
    // leave a file behind.
    const fs::path empty = dir_ / "nobody";
    EXPECT_NE(ListPrefs(empty.string()), 0);
    EXPECT_NE(GetPref(empty.string(), "_money_amount_t1"), 0);
    EXPECT_FALSE(fs::exists(empty / Prefs::kFileName));
}

TEST_F(PrefsCommand, ReadingLeavesTheFileAsItWas) {
    const fs::path file = dir_ / Prefs::kFileName;
    const auto before = fs::last_write_time(file);
    // The size is compared as well, since a rewrite within the file system's time resolution could
    // leave the time unchanged.
    const auto size = fs::file_size(file);
    ::testing::internal::CaptureStdout();
    ListPrefs(dir_.string());
    GetPref(dir_.string(), "Selected Car");
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(fs::last_write_time(file), before);
    EXPECT_EQ(fs::file_size(file), size);
}
}  // namespace
