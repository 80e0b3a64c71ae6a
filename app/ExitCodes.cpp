/*
 * Pairs each exit code with its meaning in one constant table, which backs both the span and the
 * help text that ParseOptions puts in its footer.
 */
#include "ExitCodes.h"

#include <fmt/format.h>

namespace {
// Nothing sorts the rows, so a new code has to be inserted in rising order.
constexpr ExitCode kCodes[] = {
    {0, "all went well"},
    {kExitReportFailed, "the report could not be written"},
    {kExitUsage, "a bad flag, setting or scene name"},
    {kExitNoDisplay, "a window was asked for and no display could be opened"},
    {kExitScreenshotFailed, "the screenshot could not be made or written"},
    {kExitAutopilotStuck, "with --runs: the autopilot found nothing to press and stopped early"},
};
}  // namespace

std::span<const ExitCode> ExitCodes() {
    return kCodes;
}

std::string ExitCodesHelp() {
    std::string out = "Exit codes:\n";
    for (const ExitCode& c : kCodes) out += fmt::format("  {}  {}\n", c.code, c.meaning);
    return out;
}
