#pragma once
// The online time service's answer, and reading its time.
#include <cstdint>
#include <string>

struct TimeData {
    std::string dateTime;

    /// Unix seconds of the answer's `dateTime` (ISO 8601, read as UTC). A broken answer is
    /// logged and gives the device's UTC now, so any answer opens the gate.
    static std::int64_t ParseTime(const std::string& json);
};
