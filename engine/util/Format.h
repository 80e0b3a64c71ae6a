#pragma once
/// Number texts as the game shows them. "N0" groups thousands by the current locale (en-US when
/// the environment names none we know); the fixed formats and the general text always use '.'.
/// Rounding is to nearest with halves to even on the exact binary value: 0.125 gives "0.12" in
/// "0.00", 2.5 gives "2" in "0". A value that rounds to zero never shows a minus sign.
#include <concepts>
#include <string>
#include <string_view>

class Format {
public:
    /// Grouped digits, no decimals: 1234567 reads "1,234,567" under en-US.
    template <std::integral T>
    static std::string N0(T value) {
        return GroupedInteger(static_cast<long long>(value));
    }
    static std::string N0(double value);
    /// `decimals` digits after the point (0 to 17), no grouping.
    static std::string Fixed(double value, int decimals);
    /// The shortest text that reads back as the same float: 16 reads "16", 17.5 reads "17.5".
    static std::string General(float value);
    /// "N0", "0", "0.0" or "0.00"; any other pattern is logged and gives the general text.
    static std::string Number(double value, std::string_view pattern);

    /// A locale such as "de-DE" or "fr_FR.UTF-8"; an empty name reads LC_ALL, LC_NUMERIC, LANG.
    static void SetLocale(std::string_view locale);
    /// The thousands separator of the current locale (UTF-8).
    static std::string_view GroupSeparator();

private:
    static std::string GroupedInteger(long long value);
};
