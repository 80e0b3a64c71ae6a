/*
 * Turns the time service's JSON answer into Unix seconds. ParseTime extracts the text,
 * ReadIsoSeconds checks and converts it, and Refuse reports bad text by throwing. Parser errors
 * and refusals end in the same catch, so callers get a number instead of an exception.
 */
#include "game/garage/upgrades/TimeData.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/util/DeviceClock.h"

namespace {
[[noreturn]] void Refuse(const std::string& text) {
    throw std::runtime_error("'" + Debug::Excerpt(text) + "' is not an ISO 8601 date and time");
}

// "2026-12-30T00:19:49.1234567": the fraction and anything after the seconds are ignored.
std::int64_t ReadIsoSeconds(const std::string& text) {
    int y = 0;
    unsigned mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (std::sscanf(text.c_str(), "%d-%u-%uT%u:%u:%u", &y, &mo, &d, &h, &mi, &s) != 6) Refuse(text);
    const std::chrono::year_month_day day{std::chrono::year(y), std::chrono::month(mo), std::chrono::day(d)};
    // Rejects dates such as 30 February, which have the right form but do not exist. Second 60 is
    // let through for leap seconds and counts as the first second of the next minute.
    if (!day.ok() || h > 23 || mi > 59 || s > 60) Refuse(text);
    const std::chrono::sys_days midnight(day);
    // 1970-01-02T01:00:05 gives 1 × 86400 + 3600 + 5 = 90005.
    return midnight.time_since_epoch().count() * 86400LL + h * 3600LL + mi * 60LL + s;
}
}  // namespace

std::int64_t TimeData::ParseTime(const std::string& json) {
    try {
        TimeData data;
        const nlohmann::json answer = nlohmann::json::parse(json);
        // A missing field, or one that is not a string, leaves dateTime empty and takes the branch
        // below.
        if (answer.contains("dateTime") && answer["dateTime"].is_string())
            data.dateTime = answer["dateTime"].get<std::string>();
        if (data.dateTime.empty()) {
            Debug::LogError("ParseTime Error: 'dateTime' field is empty!");
            return DeviceClock::UtcNowSeconds();
        }
        return ReadIsoSeconds(data.dateTime);
    } catch (const std::exception& e) {
        // A parser's message may quote the answer, which can be long.
        Debug::LogError("ParseTime Exception: " + Debug::Excerpt(e.what(), 300));
        return DeviceClock::UtcNowSeconds();
    }
}
