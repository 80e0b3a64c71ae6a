// The world's angle conventions: Euler z-x-y, degrees, read back in [0, 360).
#include <gtest/gtest.h>

#include "engine/math/Curves.h"
#include "engine/math/Math.h"

namespace {
// Compares component by component, so a failure names the axis that is off; the default tolerance
// absorbs float error from the trigonometry.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerRoundTripsIntoZeroTo360) {
    // Each x lies less than 90 degrees from zero (350 counts as -10), where a rotation has one
    // z-x-y triple. At exactly 90 the y and z turns share an axis and could not be told apart when
    // read back.
    const Vector3 cases[] = {{0, 0, 0},      {10, 20, 30}, {350, 90.5f, 5},
                             {80, 200, 300}, {0, 359, 0},  {45, 0, 180}};
    for (const Vector3& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        ExpectNear(Quat::ToEuler(Quat::Euler(e)), e);
    }
    // Negative angles come back with 360 added: -10 as 350 and -90 as 270.
    ExpectNear(Quat::ToEuler(Quat::Euler(-10, -90, 0)), {350, 270, 0});
}

TEST(MathTest, EulerAppliesZThenXThenYInALeftHandedWorld) {
    ExpectNear(Quat::Euler(0, 90, 0) * Vec3::forward, Vec3::right);
    ExpectNear(Quat::Euler(90, 0, 0) * Vec3::forward, Vec3::down);
    ExpectNear(Quat::Euler(0, 0, 90) * Vec3::right, Vec3::up);
    Quaternion q = Quat::Euler(30, 60, 45);
    // The rightmost factor acts on the vector first: 45 about z, then 30 about x, then 60 about y.
    Quaternion composed = Quat::Euler(0, 60, 0) * Quat::Euler(30, 0, 0) * Quat::Euler(0, 0, 45);
    ExpectNear(q * Vector3(1, 2, 3), composed * Vector3(1, 2, 3));
}

TEST(MathTest, LookRotationPointsZAlongForward) {
    Vector3 dir = glm::normalize(Vector3(1, 0.5f, -2));
    ExpectNear(Quat::LookRotation(dir) * Vec3::forward, dir);
    // Right staying level shows that the look rotation adds no roll.
    EXPECT_NEAR(glm::dot(Quat::LookRotation(dir) * Vec3::right, Vec3::up), 0.0f, 1e-5f);
}

TEST(MathTest, ScalarHelpers) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    // 9 + 3 would overshoot, so the result stops at the target, 10.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1);
    // Halves go to the even neighbour: 2.5 gives 2, while 3.5 gives 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    float v = 0;
    float x = 0;
    // v carries the velocity from call to call; 200 steps of 0.02 s make 4 s, over 13 smoothing
    // times.
    for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 10, v, 0.3f, 0.02f);
    EXPECT_NEAR(x, 10, 0.01f);
}

TEST(MathTest, CurvesAndGradientsInterpolateAndClamp) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
    EXPECT_NEAR(line.Evaluate(1), 5, 1e-4f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(line.Evaluate(5), 10);
    Gradient g;
    g.colorKeys = {{Color::black, 0}, {Color::white, 1}};
    Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(mid.a, 1.0f);
}
}  // namespace
