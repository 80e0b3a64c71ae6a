// A player on the keyboard, no autopilot, through the first bend of level 1. The script presses
// only what a player presses looking at the road: the throttle key all along, the steering keys
// to keep to the outside on the way in, the bend's key held from the turn-in until the car runs
// down the exit, then nothing until the slide is caught. The drift is measured as the game
// counts and pays it: one combo from the first sliding step until it pays out, a second after
// the slide ends. (An unbroken slide cannot last much over 2 s in a 60 degree bend: every slide
// turns the car's path by at least the grip times the drift threshold over the speed.)
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/Systems.h"
#include "content/Content.h"
#include "content/autopilot/DrivingLine.h"
#include "content/tuning/TrackTuning.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/run/GameManager.h"
#include "game/run/RunRecord.h"
#include "game/run/Track.h"
#include "support/Pointer.h"
#include "support/WorldFixture.h"

namespace {
float Yaw(const Vector3& d) {
    return std::atan2(d.x, d.z) * Mathf::Rad2Deg;
}

Vector3 Flat(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

// Keeps one key down while `down` says so.
struct Key {
    KeyCode code;
    bool held = false;
    void Hold(bool down) {
        if (down == held) return;
        down ? Input::state().KeyDown(code) : Input::state().KeyUp(code);
        held = down;
    }
};

class KeyboardDriftTest : public WorldFixture {
protected:
    KeyboardDriftTest() {
        static const bool registered = (RegisterContent(), true);
        (void)registered;
        Prefs::UseMemory();
        Prefs::DeleteAll();
        Prefs::SetInt("is_player_new_t2", 1);
        InstallSystems(world, {.advertPresenter = false, .net = false, .notifications = false});
    }

    // Steps a frame, first closing a tutorial panel that is up as a player would.
    void Frame() {
        for (const char* button : {"Tutorial Canvas/Tutorial Panel/Card/Start",
                                   "Tutorial Canvas/Stunt Tutorial Panel/Card/Got It"})
            if (GameObject::Find(button)) {
                ASSERT_TRUE(Pointer(world).Press(button));
            }
        Step();
    }
};

TEST_F(KeyboardDriftTest, HoldingTheBendsKeyHoldsASlideThroughTheFirstBendOfLevelOneAndLettingGoCatchesIt) {
    // A layout whose first bend follows the opening straight.
    Random::InitState(11);
    ASSERT_TRUE(world.LoadSceneNow("Levels 1"));
    Step();
    GameManager& run = *FindObjectOfType<GameManager>();
    ActiveCar& front = *FindObjectOfType<ActiveCar>();
    CarSystem& car = *front.GetCar();
    std::vector<GameObject*> pieces;
    for (GameObject* root : world.activeScene().rootObjects())
        if (root->GetComponent<Track>()) pieces.push_back(root);
    ASSERT_GE(pieces.size(), 3u);
    ASSERT_EQ(pieces[0]->name.rfind("Straight", 0), 0u) << pieces[0]->name;
    const std::string bendName = pieces[1]->name;
    ASSERT_EQ(bendName.rfind("Bend ", 0), 0u) << bendName;
    const float side = bendName.rfind("Bend Right", 0) == 0 ? 1.0f : -1.0f;

    const DrivingLine line = DrivingLine::FromScene();
    const float bendStart = line.Locate(pieces[1]->transform().position(), 0.0f);
    const float bendEnd = line.Locate(pieces[2]->transform().position(), bendStart);
    const float exitHeading = Yaw(line.PointAt(bendEnd) - line.PointAt(bendEnd - 8.0f));
    const float turnIn = bendStart - 9.0f;

    while (!run.startCounted) Frame();
    Key throttle{KeyCode::UpArrow}, left{KeyCode::LeftArrow}, right{KeyCode::RightArrow};
    Key& into = side > 0.0f ? right : left;
    Key& away = side > 0.0f ? left : right;
    throttle.Hold(true);

    enum class Phase { In, Turn, Catch, Out } phase = Phase::In;
    float along = 0.0f, t = 0.0f;
    float slideFrom = -1.0f, longestSlide = 0.0f;
    float driftFrom = -1.0f;
    float letGoAt = -1.0f, caughtAt = -1.0f, furthestOff = 0.0f;
    while (along < bendEnd + 10.0f && t < 20.0f && !run.isGameOver) {
        const Vector3 position = car.carRB->position();
        along = line.Locate(position, along);
        const float heading = Yaw(Flat(car.transform().forward()));
        const float course = Yaw(Flat(car.carRB->velocity()));
        if (phase == Phase::In && along >= turnIn) phase = Phase::Turn;
        if (phase == Phase::Turn && side * Mathf::DeltaAngle(course, exitHeading) <= 0.0f) {
            phase = Phase::Catch;
            letGoAt = t;
        }
        if (phase == Phase::Catch && !car.drifting) {
            phase = Phase::Out;
            caughtAt = t;
        }
        if (phase == Phase::Turn || phase == Phase::Catch) {
            into.Hold(phase == Phase::Turn);
            away.Hold(false);
        } else {
            // Aim down the road, on the way in two metres to the outside of the bend.
            const float reach = phase == Phase::In ? 15.0f : 25.0f;
            Vector3 aim = line.PointAt(along + reach);
            const Vector3 ahead = Vec3::Normalized(Flat(line.PointAt(along + reach + 1.0f) - aim));
            if (phase == Phase::In) aim -= side * 2.0f * Vector3(ahead.z, 0.0f, -ahead.x);
            const float error = side * Mathf::DeltaAngle(heading, Yaw(Flat(aim - position)));
            const float band = phase == Phase::In ? 5.0f : 8.0f;
            into.Hold(error > band);
            away.Hold(error < -band);
        }

        Frame();
        t += kFrame;
        if (along < bendEnd)
            furthestOff = std::max(furthestOff, glm::length(Flat(position - line.PointAt(along))));
        if (car.drifting) {
            if (slideFrom < 0.0f) slideFrom = t;
            longestSlide = std::max(longestSlide, t - slideFrom);
            if (driftFrom < 0.0f) driftFrom = t;
        } else {
            slideFrom = -1.0f;
        }
    }
    EXPECT_FALSE(run.isGameOver) << run.GDiscriptionTxt->text;
    EXPECT_GT(along, bendEnd) << "the car came through the bend";
    EXPECT_LT(furthestOff, TrackTuning::kRoadHalfWidth - 1.0f) << "and kept off the walls";
    EXPECT_GE(longestSlide, 1.5f) << "a slide held unbroken through the bend";
    ASSERT_GE(letGoAt, 0.0f);
    ASSERT_GE(caughtAt, 0.0f) << "letting go catches the slide";
    EXPECT_LT(caughtAt - letGoAt, 1.0f);
    ASSERT_GE(driftFrom, 0.0f);
    while (RunLog::Current().drift_money == 0 && t < 25.0f) {
        Frame();
        t += kFrame;
    }
    EXPECT_GT(RunLog::Current().drift_money, 0) << "the drift paid";
    EXPECT_GE(t - driftFrom, 2.0f) << "one drift, from its first slide to its payout";
}
}  // namespace
