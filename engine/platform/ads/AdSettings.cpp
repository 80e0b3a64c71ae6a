/*
 * Turns the advert settings texts into an AdSettings. Each setter parses and checks its text
 * before it writes a field, which is how FromAppSettings keeps the defaults after a bad value.
 */
#include "engine/platform/ads/AdSettings.h"

#include <charconv>
#include <string>

#include "engine/core/Debug.h"
#include "engine/platform/AppSettings.h"

namespace {
// Succeeds only when the number uses up the whole text: "3x" stops at the x and fails, as does an
// empty text or a value out of range for T.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

bool AdSettings::SetFill(std::string_view text) {
    constexpr std::string_view kFailEvery = "fail-every:";
    if (text == "always") {
        fill = AdFill::Always;
    } else if (text == "never") {
        fill = AdFill::Never;
    } else if (int n = 0;
               text.starts_with(kFailEvery) && ParseWhole(text.substr(kFailEvery.size()), n) && n >= 1) {
        fill = AdFill::FailEvery;
        failEvery = n;
    } else {
        return false;
    }
    return true;
}

bool AdSettings::SetLatency(std::string_view text) {
    float seconds = 0.0f;
    // The negated comparison also turns away NaN, which from_chars can parse.
    if (!ParseWhole(text, seconds) || !(seconds >= 0.0f)) return false;
    latency = seconds;
    return true;
}

AdSettings AdSettings::FromAppSettings() {
    AdSettings s;
    // An empty text counts as unset and gives no warning.
    if (std::string fill = AppSettings::Get("ad_fill"); !fill.empty() && !s.SetFill(fill))
        Debug::LogWarning("ad_fill \"" + fill +
                          "\" is not always, never or fail-every:N; adverts always fill");
    if (std::string latency = AppSettings::Get("ad_latency"); !latency.empty() && !s.SetLatency(latency))
        Debug::LogWarning("ad_latency \"" + latency + "\" is not a number of seconds; adverts load at once");
    return s;
}
