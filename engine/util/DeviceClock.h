#pragma once
/// The device's UTC wall clock in whole unix seconds, apart from game time. Tests and tools may
/// freeze it and move it. Main thread only.
#include <cstdint>

class DeviceClock {
public:
    static std::int64_t UtcNowSeconds();
    /// Freezes the clock at `seconds`; it stays there until moved or handed back to the system.
    static void Set(std::int64_t seconds);
    /// Moves the clock by `seconds` (either sign) and freezes it there.
    static void Advance(std::int64_t seconds);
    static void UseSystem();
};
