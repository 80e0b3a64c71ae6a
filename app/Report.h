#pragma once
// The JSON summary a run writes at exit (--report).
#include <string>

#include <nlohmann/json.hpp>

#include "game/run/RunRecord.h"

struct RunSummary {
    std::string scene;
    long long frames = 0;
    long long fixedSteps = 0;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    int money = 0;
    int diamonds = 0;
    /// From the process start to the first frame on screen; negative: no frame was shown.
    double startupMs = -1.0;
    nlohmann::ordered_json runs;  // filled by the scene flow; left out when empty
};

nlohmann::ordered_json ToJson(const RunSummary& s);
/// One entry of the report's "runs".
nlohmann::ordered_json ToJson(const RunRecord& run);
/// Peak resident memory of this process in MB.
double PeakRssMb();
bool WriteReport(const std::string& path, const RunSummary& s);
