#pragma once
/// Integer arithmetic that stops at the type's limits instead of overflowing: balances and
/// instants come from stored settings a player can edit, so any value may reach them.
#include <concepts>
#include <limits>

struct Saturating {
    template <std::signed_integral T>
    static constexpr T Add(T a, T b) {
        T sum{};
        if (!__builtin_add_overflow(a, b, &sum)) return sum;
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }

    template <std::signed_integral T>
    static constexpr T Sub(T a, T b) {
        T difference{};
        if (!__builtin_sub_overflow(a, b, &difference)) return difference;
        return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    }

    /// `value` brought into the range of `To`.
    template <std::signed_integral To, std::signed_integral From>
    static constexpr To Narrow(From value) {
        if (value > std::numeric_limits<To>::max()) return std::numeric_limits<To>::max();
        if (value < std::numeric_limits<To>::min()) return std::numeric_limits<To>::min();
        return static_cast<To>(value);
    }
};
