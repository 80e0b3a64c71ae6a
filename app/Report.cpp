/*
 * Builds the JSON report from plain records and writes it to a file. Ordered JSON keeps the fields
 * in the order they are listed here, so that order is the layout of the report. Finished runs are
 * converted one by one by the caller, and the summary embeds the resulting array.
 */
#include "Report.h"

#include <sys/resource.h>

#include <cmath>
#include <fstream>

#include "engine/core/Debug.h"

nlohmann::ordered_json ToJson(const RunRecord& run) {
    // Star counts are sums of float fractions; three decimals read as the game shows them.
    const double stars = std::round(static_cast<double>(run.stars) * 1000.0) / 1000.0;
    // Rounded to milliseconds: 12.34567 becomes 12345.67, then 12346, then 12.346.
    const double seconds = std::round(run.game_seconds * 1000.0) / 1000.0;
    return {{"level", run.level},
            {"scene", run.scene},
            {"track", run.track},
            {"outcome", run.outcome},
            {"reason", run.reason},
            {"stars", stars},
            {"money", run.money},
            {"diamonds", run.diamonds},
            {"drift_money", run.drift_money},
            {"stunt_money", run.stunt_money},
            {"checkpoints_passed", run.checkpoints_passed},
            {"bags_collected", run.bags_collected},
            {"bags_opened", run.bags_opened},
            {"money_doubled", run.money_doubled},
            {"game_seconds", seconds}};
}

// Peak memory is sampled during this call, so it covers the process up to the moment the report is
// built.
nlohmann::ordered_json ToJson(const RunSummary& s) {
    nlohmann::ordered_json j = {
        {"scene", s.scene},
        {"frames", s.frames},
        {"fixed_steps", s.fixedSteps},
        {"game_seconds", s.gameSeconds},
        {"wall_seconds", s.wallSeconds},
        {"peak_rss_mb", PeakRssMb()},
    };
    // A negative value means there was no first frame, so the key is left out instead of reporting
    // a false time. 812.34 is written as 812.3.
    if (s.startupMs >= 0.0) j["startup_ms"] = std::round(s.startupMs * 10.0) / 10.0;
    j["balances"] = {{"money", s.money}, {"diamonds", s.diamonds}};
    // A summary that received no runs holds JSON null, not an empty array, hence the type test as
    // well.
    if (s.runs.is_array() && !s.runs.empty()) j["runs"] = s.runs;
    return j;
}

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

bool WriteReport(const std::string& path, const RunSummary& s) {
    // Opening truncates an existing report, so each run replaces the last one.
    std::ofstream out(path);
    if (!out) {
        Debug::LogError("Cannot write the report to " + path);
        return false;
    }
    out << ToJson(s).dump(2) << "\n";
    return static_cast<bool>(out);
}
