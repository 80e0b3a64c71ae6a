// Off the road as a player gets there: backing off the start of the first level, where no wall
// stands behind the car. The car comes down on the land beside the track and drives on it; it
// never sinks through the land to fall under the world.
#include <algorithm>

#include "ScenarioFixture.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/run/GameManager.h"
#include "support/Pointer.h"

namespace {
class OffTheRoadScenarioTest : public ScenarioFixture {};

TEST_F(OffTheRoadScenarioTest, BackingOffTheStartPutsTheCarOnTheLandNotThroughIt) {
    Prefs::SetInt("is_player_new_t2", 1);
    Random::InitState(5);
    ASSERT_TRUE(world.LoadSceneNow("Levels 1"));
    StepSeconds(0.5f);
    ASSERT_TRUE(Pointer(world).Press("Tutorial Canvas/Tutorial Panel/Card/Start"));
    GameManager& run = *FindObjectOfType<GameManager>();
    CarSystem& car = *FindObjectOfType<ActiveCar>()->GetCar();
    for (int frame = 0; frame < 60 * 10 && !run.startCounted; ++frame) Step();
    ASSERT_TRUE(run.startCounted);

    const float roadHeight = car.carRB->position().y;
    float lowest = roadHeight;
    int framesOnTheLand = 0;
    Input::state().KeyDown(KeyCode::DownArrow);
    for (int frame = 0; frame < 60 * 6; ++frame) {
        Step();
        const Vector3 at = car.carRB->position();
        lowest = std::min(lowest, at.y);
        const auto below = Physics::Raycast(at + Vec3::up, Vec3::down, 3.0f, LayerMask::GetMask("Ground"));
        if (below && below->collider->gameObject().name == "Terrain") ++framesOnTheLand;
    }
    Input::state().KeyUp(KeyCode::DownArrow);
    EXPECT_GT(framesOnTheLand, 60) << "the car never came down on the land";
    EXPECT_GT(lowest, roadHeight - 2.0f) << "the car sank into the land";
    EXPECT_FALSE(run.isGameOver) << run.GDiscriptionTxt->text;
    EXPECT_TRUE(car.grounded) << "its wheels on the grass";
}
}  // namespace
