/*
 * Puts a gate and a car into a run scene and checks what passing or hitting the gate does to the
 * stars, the money, the gate's material and the recovery point. The first tests call PassCheck and
 * FailedCheck directly, so the sums are checked apart from the physics; the later ones drive the
 * car body at the colliders and expect the same bookkeeping. Balances are compared with the amount
 * SetUp recorded in start, so no test depends on what the player begins with.
 */
#include <gtest/gtest.h>

#include "RunSceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Money.h"
#include "game/driving/CarSystem.h"
#include "game/run/CheckPoint.h"
#include "game/run/GameManager.h"

namespace {
// A gate across the road at z = 20: a trigger between two solid posts.
class CheckPointTest : public RunSceneFixture {
protected:
    void SetUp() override {
        // gm is already set when LoadRun calls this function, which is why the gate can be wired
        // to it here.
        LoadRun([this](Scene& scene) {
            GameObject& gate = scene.Create("Check Point");
            gate.transform().SetPosition({0.0f, 0.0f, 20.0f});
            BoxCollider& passage = gate.AddComponent<BoxCollider>();
            passage.isTrigger = true;
            passage.size = {6.0f, 3.0f, 1.0f};
            // The passage spans x = -3 to 3 and the posts 3.5 to 4.5 on either side, so x = 0 is
            // the middle of the opening and x = 4 the middle of a post.
            for (float x : {-4.0f, 4.0f}) {
                BoxCollider& post = gate.AddComponent<BoxCollider>();
                post.center = {x, 0.0f, 0.0f};
                post.size = {1.0f, 3.0f, 1.0f};
            }
            gate.AddComponent<MeshRenderer>();
            check = &gate.AddComponent<CheckPoint>();
            check->gameManager = gm;
            check->Default = std::make_shared<Material>(Color::gray, "Default");
            check->Correct = std::make_shared<Material>(Color::green, "Correct");
            check->Failed = std::make_shared<Material>(Color::red, "Failed");
        });
        PlaceCar({0.0f, 0.0f, 0.0f});
        Step();
        start = money->money_amount();
    }
    const std::string& look() const { return check->mesh->material->name; }
    /// The car crosses the gate's line at x with the given speed.
    void DriveThrough(float x, float sidewaysSpeed) {
        // From z = 12 at 20 per second for 0.6 s a free car reaches z = 24, well past the gate at
        // 20.
        PlaceCar({x, 0.0f, 12.0f});
        car->carLocalVelocity = {sidewaysSpeed, 0.0f, 20.0f};
        body->SetVelocity({0.0f, 0.0f, 20.0f});
        StepSeconds(0.6f);
    }

    CheckPoint* check = nullptr;
    int start = 0;
};

TEST_F(CheckPointTest, APassPaysStarsAndMoneyByTheSidewaysSpeedAndAHitTakesThemBack) {
    EXPECT_EQ(look(), "Default");
    // The pay is 16 per unit of sideways speed: 10 gives 160, and the 5.5 further down gives 88.
    check->PassCheck(10.0f);
    EXPECT_FLOAT_EQ(gm->starCount, 1.5f);
    EXPECT_EQ(money->money_amount(), start + 160);
    EXPECT_EQ(look(), "Correct");
    check->PassCheck(10.0f);
    EXPECT_EQ(money->money_amount(), start + 160) << "a standing pass pays once";

    check->FailedCheck();
    EXPECT_FLOAT_EQ(gm->starCount, 0.0f);
    EXPECT_EQ(money->money_amount(), start);
    EXPECT_EQ(check->givenMoney, 0);
    EXPECT_EQ(look(), "Failed");

    check->PassCheck(5.5f);
    EXPECT_FLOAT_EQ(gm->starCount, 1.5f);
    EXPECT_EQ(money->money_amount(), start + 88);
    EXPECT_EQ(look(), "Correct");
}

TEST_F(CheckPointTest, AGainCutByTheStarCapIsNotRestoredExactly) {
    gm->starCount = 2.5f;
    check->PassCheck(10.0f);
    EXPECT_FLOAT_EQ(gm->starCount, 3.0f);
    // 2.5 + 1.5 was cut to 3, but the hit takes the full 1.5 and leaves 1.5, not the 2.5 from
    // before the pass.
    check->FailedCheck();
    EXPECT_FLOAT_EQ(gm->starCount, 1.5f);
}

TEST_F(CheckPointTest, APassThatPaidNoMoneyKeepsItsStarsWhenHit) {
    // 0.06 * 16 is 0.96, less than a whole dollar, so nothing is paid.
    check->PassCheck(0.06f);
    EXPECT_EQ(money->money_amount(), start);
    EXPECT_FLOAT_EQ(gm->starCount, 1.5f);
    check->FailedCheck();
    EXPECT_FLOAT_EQ(gm->starCount, 1.5f);
    EXPECT_FALSE(check->isPassed);
    check->PassCheck(0.06f);
    EXPECT_FLOAT_EQ(gm->starCount, 3.0f);
}

TEST_F(CheckPointTest, TheCarPassesThroughTheTriggerAndFailsOnAPost) {
    // The negative speed earns the same 160 as +10, so the direction of the slide does not matter.
    DriveThrough(0.0f, -10.0f);
    EXPECT_TRUE(check->isPassed);
    EXPECT_EQ(money->money_amount(), start + 160);
    EXPECT_EQ(gm->RecoveryPos, Vector3(0.0f, 0.0f, 20.3f));

    DriveThrough(4.0f, 0.0f);
    EXPECT_FALSE(check->isPassed);
    EXPECT_EQ(look(), "Failed");
    EXPECT_EQ(money->money_amount(), start);
    EXPECT_TRUE(NoErrors());
}

TEST_F(CheckPointTest, OtherBodiesAreIgnored) {
    // The tag alone makes this body a stranger to the gate; neither the passage nor the post may
    // react to it.
    body->gameObject().tag = "Untagged";
    DriveThrough(0.0f, -10.0f);
    DriveThrough(4.0f, -10.0f);
    EXPECT_FALSE(check->isPassed);
    EXPECT_EQ(look(), "Default");
    EXPECT_EQ(money->money_amount(), start);
}
}  // namespace
