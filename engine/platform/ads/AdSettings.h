#pragma once
/// How the local advert network answers loads and how long its cards show. The program reads
/// them from AppSettings; tests set them directly.
#include <string_view>

enum class AdFill {
    Always,
    Never,
    /// Loads number n, 2n, 3n ... fail with a no-fill error.
    FailEvery,
};

struct AdSettings {
    AdFill fill = AdFill::Always;
    int failEvery = 0;
    /// Real seconds from a load request to its answer.
    float latency = 0.0f;
    /// Real seconds a card shows before its reward is earned.
    float cardSeconds = 5.0f;

    /// "always", "never" or "fail-every:N" (N at least 1); anything else returns false and
    /// leaves the fill as it was.
    bool SetFill(std::string_view text);
    /// A whole or decimal number of seconds, at least 0; anything else returns false and leaves
    /// the latency as it was.
    bool SetLatency(std::string_view text);

    /// Fill from "ad_fill", latency from "ad_latency"; unreadable values are logged and the
    /// defaults kept.
    static AdSettings FromAppSettings();
};
