// Every clip of the bank, made later than it is declared: loud enough to hear, below clipping,
// and without a click at its ends (a loop's ends meet, a one-shot fades out to its last sample).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/audio/SoundBank.h"

namespace {
bool Loops(const std::string& name) {
    return name == Sounds::kEngine || name == Sounds::kTyreSqueal;
}

TEST(SoundBankTest, EveryClipIsMadeAudibleAndEndsWithoutAClick) {
    const SoundBank& bank = SoundBank::Get();
    ASSERT_EQ(bank.names().size(), 13u);
    bank.RenderAhead();
    for (const std::string& name : bank.names()) {
        AudioClipPtr clip = bank.Clip(name);
        ASSERT_NE(clip, nullptr) << name;
        const std::vector<float>& s = clip->samples();
        ASSERT_GT(s.size(), 1000u) << name;
        float peak = 0.0f;
        for (float v : s) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.5f) << name;
        EXPECT_LE(peak, 0.9f) << name;
        if (Loops(name)) {
            // Where the loop wraps round, the step is no bigger than between neighbours inside it.
            float largest = 0.0f;
            for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
            EXPECT_LE(std::abs(s.front() - s.back()), largest) << name;
        } else {
            // A faded tail: silent at the very end, not padded with silence before it.
            EXPECT_EQ(s.back(), 0.0f) << name;
            EXPECT_NE(s[s.size() - 2], 0.0f) << name;
        }
    }
}
}  // namespace
