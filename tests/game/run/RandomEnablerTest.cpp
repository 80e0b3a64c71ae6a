/*
 * Checks how many of five items a RandomEnabler leaves active for a given range. Each case loads a
 * scene, sets the bounds, steps a frame and compares the drawn count and the visible items with
 * what the case expects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/util/Random.h"
#include "game/run/RandomEnabler.h"
#include "support/WorldFixture.h"

namespace {
// The upper bound is exclusive, so the range 2 to 3 can only draw 2, which makes the expected
// count certain whatever the seed.
struct DrawCase {
    int min, max;
    int toEnable;
};

// GoogleTest calls this to print the parameter in its messages.
void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << "[" << c.min << ", " << c.max << ")";
}

class RandomEnablerTest : public WorldFixture, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(RandomEnablerTest, HidesEveryItemThenShowsUpToTheDrawnCount) {
    const DrawCase& c = GetParam();
    RandomEnabler* set = nullptr;
    std::vector<GameObject*> items;
    Random::InitState(3);
    Load([&](Scene& scene) {
        set = &scene.Create("Decoration").AddComponent<RandomEnabler>();
        set->minToEnable = c.min;
        set->maxToEnable = c.max;
        for (int i = 0; i < 5; ++i) {
            items.push_back(&scene.Create("Item", &set->transform()));
            set->Items.emplace_back(items.back());
        }
    });
    Step();
    EXPECT_EQ(set->ToEnable, c.toEnable);
    const auto shown = std::ranges::count_if(items, [](GameObject* g) { return g->activeSelf(); });
    EXPECT_LE(shown, c.toEnable);
    // At least one item must show, unless the draw was 0, where min(0, 1) lowers the bound to 0.
    EXPECT_GE(shown, std::min(c.toEnable, 1));
}

// A reversed range (the defaults, 4 and 1) draws its lower bound.
INSTANTIATE_TEST_SUITE_P(Bounds, RandomEnablerTest,
                         ::testing::Values(DrawCase{2, 3, 2}, DrawCase{0, 1, 0}, DrawCase{4, 1, 4},
                                           DrawCase{5, 5, 5}));
}  // namespace
