// The result cards pressed as an eager player presses them: at once, before the stars have been
// revealed, or with a finger still on the pedal key. What the run earned is kept whichever button
// leaves the card, and the held key drives the next run.
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "content/levels/LevelTable.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/run/GameManager.h"
#include "support/Pointer.h"

namespace {
class ResultCardScenarioTest : public ScenarioFixture {
protected:
    static const LevelDef& Level(int number) { return *LevelTable::AllLevels().at(number - 1); }
    // Puts the car one unit above the supervisor's own position with no velocity, then steps until
    // the run is won. It gives up after 30 steps without failing, so the caller has to check
    // `isGameWon`, and `gm` must already point into the current scene.
    void DriveIntoTheGate() {
        Rigidbody& body = *FindObjectOfType<ActiveCar>()->GetCar()->GetComponent<Rigidbody>();
        body.transform().SetPosition(gm->transform().position() + Vector3(0.0f, 1.0f, 0.0f));
        body.SetVelocity(Vec3::zero);
        for (int i = 0; i < 30 && !gm->isGameWon; ++i) Step();
    }

    // Set by each test from StartTheSecondLevel() and renewed after every such load, because a
    // supervisor belongs to its scene.
    GameManager* gm = nullptr;
    Pointer pointer{world};
};

TEST_F(ResultCardScenarioTest, TheLevelsBestStarsAreKeptWhenTheCardIsLeftAtOnce) {
    struct Case {
        const char* button;
        bool win;
    };
    const std::string win = "Run Panels/Game Win UI/Card/", over = "Run Panels/Game Over UI/Card/";
    for (const Case& c :
         std::vector<Case>{{"Next", true}, {"Replay", true}, {"Garage", true}, {"Try Again", false}}) {
        SCOPED_TRACE(c.button);
        // Stars saved by the case before would satisfy the last check of this one, so each case
        // starts from empty prefs.
        Prefs::DeleteAll();
        gm = StartTheSecondLevel();
        ASSERT_NE(gm, nullptr);
        StepSeconds(0.3f);
        // Two gates passed sideways.
        gm->IncStar(1.5f, gm->transform().position());
        // Brings the run to 1.5 + 1.5 = 3.0 stars, the value the prefs must hold at the end.
        gm->IncStar(1.5f, gm->transform().position());
        if (c.win)
            DriveIntoTheGate();
        else
            gm->GameOver("Too late!");
        ASSERT_TRUE(gm->isGameWon || gm->isGameOver);
        Step();
        ASSERT_TRUE(pointer.Press((c.win ? win : over) + c.button));
        ASSERT_TRUE(StepThroughLoad());
        EXPECT_FLOAT_EQ(Prefs::GetFloat(Level(2).starKey, 0.0f), 3.0f);
    }
}
TEST_F(ResultCardScenarioTest, APedalKeyHeldThroughTryAgainDrivesTheNextRun) {
    gm = StartTheSecondLevel();
    ASSERT_NE(gm, nullptr);
    gm->GameOver("Too late!");
    Step();
    // Goes down while the card is up and stays down across the load, so the next run gets no fresh
    // key press and has to act on the held state.
    Input::state().KeyDown(KeyCode::UpArrow);
    Step();
    ASSERT_TRUE(pointer.Press("Run Panels/Game Over UI/Card/Try Again"));
    ASSERT_TRUE(StepThroughLoad());
    CarSystem& car = *FindObjectOfType<ActiveCar>()->GetCar();
    const Vector3 start = car.transform().position();
    // Has to cover the start count and still leave time to travel more than 10 units.
    StepSeconds(7.0f);
    EXPECT_GT(glm::distance(car.transform().position(), start), 10.0f)
        << "the car drives off after the count";
    Input::state().KeyUp(KeyCode::UpArrow);
}
}  // namespace
