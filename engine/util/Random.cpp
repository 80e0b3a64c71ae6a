#include "engine/util/Random.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace {
std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

std::uint32_t Next() {
    return static_cast<std::uint32_t>(Engine()());
}
}  // namespace

void Random::InitState(int seed) {
    Engine().seed(static_cast<std::uint32_t>(seed));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-and-shift with rejection of the few low products that would bias the result.
    std::uint64_t product = std::uint64_t{Next()} * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
        while (static_cast<std::uint32_t>(product) < threshold) product = std::uint64_t{Next()} * span;
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float min, float max) {
    const float t = value();
    // This form hits both ends exactly; the clamp absorbs rounding in between.
    return std::clamp(min * (1.0f - t) + max * t, std::min(min, max), std::max(min, max));
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly, and dividing by 2^24 - 1 reaches 1.
    return static_cast<float>(Next() >> 8) / 16777215.0f;
}
