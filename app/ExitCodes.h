#pragma once
// Every exit code the program returns, in one list that --help prints: a script that runs the
// game (CI, the systemd timer, scripts/play) tells the failures apart by them.
#include <span>
#include <string>

#include "engine/backend/GameLoop.h"

/// The report could not be written.
inline constexpr int kExitReportFailed = 1;
/// A bad flag, setting or scene name.
inline constexpr int kExitUsage = 2;
/// The autopilot stopped before the runs asked for, finding nothing it could press.
inline constexpr int kExitAutopilotStuck = 5;

struct ExitCode {
    int code;
    const char* meaning;
};

/// All of them, 0 first, in rising order.
std::span<const ExitCode> ExitCodes();
/// The --help lines that list them.
std::string ExitCodesHelp();
