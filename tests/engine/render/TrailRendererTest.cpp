// Trails as game code sees them, with no renderer: points laid while emitting, pieces that
// start again after a pause, and points that age away on game time.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"
#include "support/WorldFixture.h"

namespace {
class TrailTest : public WorldFixture {
protected:
    TrailRenderer* trail = nullptr;

    void SetUp() override {
        Load([&](Scene& s) {
            trail = &s.Create("Wheel").AddComponent<TrailRenderer>();
            trail->time = 1.0f;
            trail->minVertexDistance = 0.5f;
        });
    }

    // Moves the wheel along x, one frame per 0.1 m.
    void Drive(float fromX, float toX) {
        for (float x = fromX; x <= toX + 1e-4f; x += 0.1f) {
            trail->transform().SetPosition({x, 0, 0});
            Step();
        }
    }
    int Pieces() const {
        int n = 0;
        for (const TrailPoint& p : trail->points()) n += p.startsPiece ? 1 : 0;
        return n;
    }
};

TEST_F(TrailTest, LaysAPointPerMinimumDistanceAndTheHeadFollows) {
    Drive(0.0f, 2.0f);
    // Points at 0, 0.5, 1.0, 1.5, 2.0 and the head at the wheel.
    EXPECT_GE(trail->positionCount(), 5);
    EXPECT_LE(trail->positionCount(), 6);
    EXPECT_NEAR(trail->GetPosition(trail->positionCount() - 1).x, 2.0f, 1e-4f);
    EXPECT_TRUE(trail->headFollows());
    EXPECT_EQ(Pieces(), 1);
}

TEST_F(TrailTest, StoppingLeavesAGapAndRestartingBeginsANewPiece) {
    Drive(0.0f, 1.0f);
    trail->emitting = false;
    Drive(1.1f, 3.0f);
    int before = trail->positionCount();
    EXPECT_FALSE(trail->headFollows());
    EXPECT_LT(trail->GetPosition(before - 1).x, 1.05f);  // nothing laid across the gap
    trail->emitting = true;
    Drive(3.1f, 4.0f);
    EXPECT_EQ(Pieces(), 2);
    EXPECT_NEAR(trail->points()[static_cast<size_t>(before)].position.x, 3.1f, 1e-4f);
}

TEST_F(TrailTest, PointsAgeAwayOnGameTime) {
    Drive(0.0f, 1.0f);  // 11 frames
    trail->emitting = false;
    StepSeconds(0.5f);
    EXPECT_GT(trail->positionCount(), 0);
    Time::timeScale = 0.0f;
    StepSeconds(2.0f);
    EXPECT_GT(trail->positionCount(), 0);
    Time::timeScale = 1.0f;
    StepSeconds(0.8f);
    EXPECT_EQ(trail->positionCount(), 0);
}
}  // namespace
