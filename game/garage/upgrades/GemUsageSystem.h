#pragma once
// The price in diamonds of skipping the rest of an upgrade or repair.
class GemUsageSystem {
public:
    /// Diamonds per minute.
    static inline float factor = 0.5f;

    /// factor × minutes, truncated, and at least 1.
    static int ConvertTimeToAmount(int time);
};
