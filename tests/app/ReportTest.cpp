// The --report file: the fields other tools read, named as documented, and nothing made up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/Report.h"

namespace {
// Fills a run record by hand, turns it into JSON and checks field names, rounding and what is left
// out. Run objects then go into a summary as ready JSON, and the summary is written to a file and
// parsed back. The record is a won run, so it sets no reason.
RunRecord WonRun() {
    RunRecord r;
    r.level = 3;
    r.scene = "Levels 1";
    r.track = {"Straight", "Bend Left"};
    r.outcome = "won";
    r.stars = 2.2500001f;
    r.money = 812;
    r.diamonds = 3;
    r.drift_money = 540;
    r.stunt_money = 96;
    r.checkpoints_passed = 6;
    r.bags_collected = 1;
    r.bags_opened = 1;
    r.money_doubled = 0;
    r.game_seconds = 41.23456;
    return r;
}

TEST(Report, ARunCarriesEveryDocumentedFieldWithReadableNumbers) {
    const nlohmann::ordered_json j = ToJson(WonRun());
    // The list holds "reason" although the record never sets it: a field without a value is still
    // written, so readers can rely on its key.
    for (const char* field : {"level", "scene", "track", "outcome", "reason", "stars", "money", "diamonds",
                              "drift_money", "stunt_money", "checkpoints_passed", "bags_collected",
                              "bags_opened", "money_doubled", "game_seconds"})
        EXPECT_TRUE(j.contains(field)) << field;
    EXPECT_EQ(j["level"], 3);
    EXPECT_EQ(j["track"], nlohmann::ordered_json::array({"Straight", "Bend Left"}));
    EXPECT_DOUBLE_EQ(j["stars"].get<double>(), 2.25);
    // Seconds are rounded to three decimals, not cut: 41.23456 gives 41.235, where cutting would
    // give 41.234.
    EXPECT_DOUBLE_EQ(j["game_seconds"].get<double>(), 41.235);
}

TEST(Report, TheSummaryLeavesOutRunsWhenThereAreNone) {
    RunSummary s;
    s.scene = "Garage";
    s.frames = 120;
    s.money = 1234;
    s.diamonds = 12;
    nlohmann::ordered_json j = ToJson(s);
    // With no runs the key is absent rather than an empty array, so a reader has to test for it
    // first.
    EXPECT_FALSE(j.contains("runs"));
    EXPECT_EQ(j["balances"]["money"], 1234);
    EXPECT_EQ(j["balances"]["diamonds"], 12);
    // The summary above sets no memory figure and the value differs from run to run, so only its
    // sign can be checked.
    EXPECT_GT(j["peak_rss_mb"].get<double>(), 0.0);

    s.runs.push_back(ToJson(WonRun()));
    // The JSON made earlier does not follow later changes to the summary, so it is built again.
    j = ToJson(s);
    ASSERT_TRUE(j.contains("runs"));
    EXPECT_EQ(j["runs"].size(), 1u);
}

TEST(Report, TheFileIsJsonAndAnUnwritablePathFails) {
    const auto path =
        std::filesystem::temp_directory_path() / ("sideslip-report-" + std::to_string(::getpid()) + ".json");
    RunSummary s;
    s.scene = "Levels 1";
    s.runs.push_back(ToJson(WonRun()));
    ASSERT_TRUE(WriteReport(path.string(), s));
    std::ifstream in(path);
    const nlohmann::json back = nlohmann::json::parse(in);
    EXPECT_EQ(back["scene"], "Levels 1");
    EXPECT_EQ(back["runs"][0]["outcome"], "won");
    std::filesystem::remove(path);

    // The parent folder does not exist, so the file cannot be opened, and the caller learns of it
    // from the false result.
    EXPECT_FALSE(WriteReport("/nonexistent-folder/report.json", s));
}
}  // namespace
