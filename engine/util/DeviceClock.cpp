/*
 * Gives the system time unless `frozen` holds a value, which then is the time until it is replaced
 * or cleared.
 */
#include "engine/util/DeviceClock.h"

#include <chrono>
#include <optional>

#include "engine/core/StaticState.h"

namespace {
std::optional<std::int64_t> frozen;
}  // namespace

std::int64_t DeviceClock::UtcNowSeconds() {
    if (frozen) return *frozen;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

void DeviceClock::Set(std::int64_t seconds) {
    frozen = seconds;
}

void DeviceClock::Advance(std::int64_t seconds) {
    // Starts from the frozen time if there is one: from 1000, two calls with 60 give 1060 and then
    // 1120.
    frozen = UtcNowSeconds() + seconds;
}

void DeviceClock::UseSystem() {
    frozen.reset();
}

namespace {
// Every new test world starts on the system clock.
const bool kResets = StaticState::Register(&DeviceClock::UseSystem);
}  // namespace
