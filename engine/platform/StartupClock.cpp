#include "engine/platform/StartupClock.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {
// Field 22 of /proc/self/stat: the start in clock ticks since boot. The command name (field 2)
// may hold spaces, so counting starts after its closing parenthesis.
double ProcessStartSeconds() {
    std::ifstream in("/proc/self/stat");
    std::string line;
    if (!std::getline(in, line)) return -1.0;
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return -1.0;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return -1.0;
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
}  // namespace

double StartupClock::MillisecondsSinceProcessStart() {
    const double start = ProcessStartSeconds();
    timespec now{};
    if (start < 0.0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1.0;
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - start) * 1000.0;
}

void StartupClock::MarkFirstFrame() {
    if (firstFrameMs_ < 0.0) firstFrameMs_ = MillisecondsSinceProcessStart();
}
