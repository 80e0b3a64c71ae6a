/*
 * Turns numbers into text: the digits are written first and, for the grouped forms, separators are
 * inserted afterwards. Number maps a pattern to N0 or Fixed, and N0 and GroupedInteger both end in
 * Grouped. The separator is shared state, chosen from the environment at first use and replaced by
 * SetLocale for later calls. The decimal point stays '.' whatever the locale.
 */
#include "engine/util/Format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>

#include "engine/core/Debug.h"

namespace {
struct Grouping {
    std::string_view tag;  // a language, or a language and region
    std::string_view separator;
};

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kNarrowNoBreakSpace = "\u202F";

// Languages that do not group with ','; a region entry overrides its language.
constexpr std::array kGroupings{
    Grouping{"de", "."},
    Grouping{"de-CH", "\u2019"},
    Grouping{"es", "."},
    Grouping{"it", "."},
    Grouping{"nl", "."},
    Grouping{"pt", "."},
    Grouping{"pt-PT", kNoBreakSpace},
    Grouping{"tr", "."},
    Grouping{"id", "."},
    Grouping{"da", "."},
    Grouping{"el", "."},
    Grouping{"fr", kNarrowNoBreakSpace},
    Grouping{"ru", kNoBreakSpace},
    Grouping{"uk", kNoBreakSpace},
    Grouping{"pl", kNoBreakSpace},
    Grouping{"cs", kNoBreakSpace},
    Grouping{"sv", kNoBreakSpace},
    Grouping{"fi", kNoBreakSpace},
    Grouping{"nb", kNoBreakSpace},
};

std::optional<std::string_view> Lookup(std::string_view tag) {
    // The match is exact, so the caller must bring the tag to the form "de-CH" first.
    for (const auto& g : kGroupings)
        if (g.tag == tag) return g.separator;
    return std::nullopt;
}

// "de_DE.UTF-8@euro" and "de-DE" both give "de-DE"; the separator of its language otherwise.
std::string_view SeparatorFor(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    const auto dash = locale.find_first_of("-_");
    std::string language(locale.substr(0, dash));
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (dash != std::string_view::npos) {
        std::string region(locale.substr(dash + 1));
        std::transform(region.begin(), region.end(), region.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        // "de_ch" becomes "de-CH" and finds its own entry; "de-AT" has none and falls back to
        // "de"; "en-US" matches neither and gets ','.
        if (auto s = Lookup(language + "-" + region)) return *s;
    }
    // The result points at a literal and not into `locale`, so it can be kept after that text is
    // gone.
    return Lookup(language).value_or(",");
}

std::string_view EnvironmentLocale() {
    // In the POSIX order of precedence; an empty variable counts as unset.
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "en-US";
}

std::string_view& Separator() {
    static std::string_view separator = SeparatorFor(EnvironmentLocale());
    return separator;
}

// Drops the sign of a text whose digits are all zero ("-0.00" -> "0.00").
std::string WithoutNegativeZero(std::string text) {
    // -0.4 without decimals is written as "-0" and becomes "0", while "-0.05" has a 5 and keeps
    // its sign.
    if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

// Groups a run of digits after an optional '-'; "inf" and "nan" pass unchanged.
std::string Grouped(std::string text) {
    const size_t begin = text.starts_with('-') ? 1 : 0;
    if (text.find_first_not_of("0123456789", begin) != std::string::npos) return text;
    const std::string_view separator = Format::GroupSeparator();
    // Stops when three digits or fewer remain to the left, not counting the sign: "-123" stays
    // whole, and "1234567" is cut at 4 and then at 1. Going from the right leaves the positions
    // still to come unchanged, however many bytes the separator has.
    for (size_t at = text.size(); at > begin + 3;) {
        at -= 3;
        text.insert(at, separator);
    }
    return text;
}

// Tied to the buffer in Fixed: sign, 309 digits, point and 17 decimals make 328 of its 330
// characters, so a higher limit needs a larger buffer.
constexpr int kMaxDecimals = 17;
}  // namespace

std::string Format::GroupedInteger(long long value) {
    return Grouped(std::to_string(value));
}

std::string Format::N0(double value) {
    return Grouped(Fixed(value, 0));
}

std::string Format::Fixed(double value, int decimals) {
    // Room for the 309 integer digits of the largest double, the sign, the point and the decimals.
    std::array<char, 330> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, std::clamp(decimals, 0, kMaxDecimals));
    if (error != std::errc{}) return "";
    return WithoutNegativeZero(std::string(buffer.data(), end));
}

std::string Format::General(float value) {
    std::array<char, 32> buffer{};
    // Without a format to_chars writes the shortest text that reads back as the same float, so
    // 0.1f gives "0.1".
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc{}) return "";
    return std::string(buffer.data(), end);
}

std::string Format::Number(double value, std::string_view pattern) {
    if (pattern == "N0") return N0(value);
    if (pattern == "0") return Fixed(value, 0);
    if (pattern == "0.0") return Fixed(value, 1);
    if (pattern == "0.00") return Fixed(value, 2);
    Debug::LogWarning("Unknown number format \"" + std::string(pattern) + "\"; showing the general text");
    return General(static_cast<float>(value));
}

void Format::SetLocale(std::string_view locale) {
    // An empty name goes back to the environment's choice.
    Separator() = SeparatorFor(locale.empty() ? EnvironmentLocale() : locale);
}

std::string_view Format::GroupSeparator() {
    return Separator();
}
