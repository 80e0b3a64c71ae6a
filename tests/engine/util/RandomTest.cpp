/*
 * Exercises the seeded random generator, whose static calls share one state: InitState sets it,
 * and the draws that follow depend on it and on their order. Each test therefore seeds before it
 * draws. Together they check that a seed repeats its sequence, which ends a range includes, and
 * what empty and reversed ranges give.
 */
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

namespace {
// Interleaves three kinds of draw, so that comparing two results covers them as one sequence.
// Integers below 1000 are exact as floats, so the vectors can be compared with plain equality.
std::vector<float> Draws(int seed) {
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
        out.push_back(Random::Range(-5.0f, 5.0f));
        out.push_back(Random::value());
    }
    return out;
}

TEST(RandomTest, OneSeedGivesOneSequence) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
}

TEST(RandomTest, SequenceOfASeedIsPinned) {
    // Replays and stored seeds rely on these numbers; a change here changes every generated track.
    Random::InitState(12345);
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(Random::Range(0, 100));
    EXPECT_EQ(drawn, (std::vector<int>{92, 89, 31, 13, 18, 3, 20, 82}));
}

TEST(RandomTest, IntRangeExcludesTheTop) {
    Random::InitState(7);
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[Random::Range(-1, 2)];
    // Stops the test on a wrong count, because begin() and rbegin() below need a map that is not
    // empty.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.begin()->first, -1);
    EXPECT_EQ(seen.rbegin()->first, 1);
    // Three values share 3,000 draws, about 1,000 each, so 900 leaves room for chance but catches
    // a lopsided mapping.
    for (const auto& [value, count] : seen) EXPECT_GT(count, 900) << value;

    // The width of this range, 2^32 - 1, does not fit in an int.
    for (int i = 0; i < 1000; ++i) EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    // Seeds whose first draw is the top and the bottom of the 24-bit grid.
    Random::InitState(14784396);
    EXPECT_EQ(Random::Range(2.0f, 5.5f), 5.5f);
    Random::InitState(68341133);
    EXPECT_EQ(Random::Range(2.0f, 5.5f), 2.0f);
    Random::InitState(14784396);
    EXPECT_EQ(Random::value(), 1.0f);

    Random::InitState(3);
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Range(-1.5f, 0.3f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 0.3f);
    }
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
    // A reversed float range may land anywhere between its ends, while the reversed int range
    // above returns its first argument.
    const float reversed = Random::Range(5.0f, 2.0f);
    EXPECT_GE(reversed, 2.0f);
    EXPECT_LE(reversed, 5.0f);
}
}  // namespace
