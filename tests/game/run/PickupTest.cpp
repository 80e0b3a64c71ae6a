/*
 * Drives the run scene's car through a money and a diamond pickup and checks what the wallets gain
 * and what is left of the scene. SetUp adds both pickups under one parent while the scene is
 * built, and DriveThrough picks one by its x position. The shared parent matters: collecting the
 * coin must leave it alone, while collecting the gem removes it with everything below it.
 */
#include <gtest/gtest.h>

#include "RunSceneFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/run/DiamondCollectable.h"
#include "game/run/MoneyCollectable.h"

namespace {
// Two pickups side by side at z = 20 under one parent, each with two overlapping triggers.
class PickupTest : public RunSceneFixture {
protected:
    void SetUp() override {
        LoadRun([this](Scene& scene) {
            group = &scene.Create("Pickups");
            group->transform().SetPosition({0.0f, 0.0f, 20.0f});
            coin = &Pickup<MoneyCollectable>(scene, -2.0f);
            coin->moneyAmount = 25;
            gem = &Pickup<DiamondCollectable>(scene, 2.0f);
            gem->DiamondAmount = 2;
            gem->destroy = true;
            popUp = &scene.Create("Pop Up").AddComponent<Text>();
        });
        money->PopUpTxt = popUp;
        // Starts the car 20 units short of the pickups, so nothing is collected before a test
        // drives.
        PlaceCar({0.0f, 0.0f, 0.0f});
        Step();
    }
    template <class T>
    T& Pickup(Scene& scene, float x) {
        GameObject& g = scene.Create("Pickup", &group->transform());
        g.transform().SetLocalPosition({x, 0.0f, 0.0f});
        for (float dz : {-0.3f, 0.3f}) {
            BoxCollider& box = g.AddComponent<BoxCollider>();
            box.isTrigger = true;
            box.center = {0.0f, 0.0f, dz};
        }
        return g.AddComponent<T>();
    }
    // From z = 10 at 20 units a second, one second carries the car to about z = 30, past the
    // pickups at 20. The car is 1.8 wide, so in the lane at -2 it spans -2.9 to -1.1 and stays
    // clear of the pickup at 2.
    void DriveThrough(float x) {
        PlaceCar({x, 0.0f, 10.0f});
        body->SetVelocity({0.0f, 0.0f, 20.0f});
        StepSeconds(1.0f);
    }

    GameObject* group = nullptr;
    MoneyCollectable* coin = nullptr;
    DiamondCollectable* gem = nullptr;
    Text* popUp = nullptr;
};

TEST_F(PickupTest, AMoneyPickupPaysOnceAndHides) {
    const int start = money->money_amount();
    DriveThrough(-2.0f);
    EXPECT_EQ(money->money_amount(), start + 25) << "both triggers entered in one step pay once";
    EXPECT_EQ(popUp->text, "+$25");
    EXPECT_TRUE(coin->collected);
    EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_TRUE(group->activeSelf());

    DriveThrough(-2.0f);
    EXPECT_EQ(money->money_amount(), start + 25);
    EXPECT_TRUE(NoErrors());
}

TEST_F(PickupTest, ADiamondPickupThatDestroysTakesItsSiblingsAlong) {
    const int start = diamond->diamond_Amount();
    // A Ref turns false once its object is destroyed, which the raw coin pointer could not show.
    Ref<MoneyCollectable> sibling(coin);
    DriveThrough(2.0f);
    EXPECT_EQ(diamond->diamond_Amount(), start + 2);
    EXPECT_EQ(GameObject::Find("Pickups"), nullptr);
    EXPECT_FALSE(sibling);
    EXPECT_TRUE(NoErrors());
}

TEST_F(PickupTest, OnlyThePlayerCollects) {
    // The fixture tags the car "Player"; without that tag the same drive must collect nothing.
    body->gameObject().tag = "Untagged";
    const int start = money->money_amount();
    DriveThrough(-2.0f);
    EXPECT_EQ(money->money_amount(), start);
    EXPECT_FALSE(coin->collected);
}
}  // namespace
