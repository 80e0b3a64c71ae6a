// Routines and delayed calls: game time vs real time, the handle rules, stopping.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "support/WorldFixture.h"

namespace {
class Host : public Behaviour {
public:
    // Routines add different amounts, so the total tells which parts have run: 1 for each ordinary
    // step, 10 for the end of Child.
    int steps = 0;
    Routine WaitGame(float s) {
        ++steps;
        co_await Wait(s);
        ++steps;
    }
    Routine WaitReal(float s) {
        ++steps;
        co_await WaitRealtime(s);
        ++steps;
    }
    // Has no end of its own; it goes on until it is stopped or its object is deactivated.
    Routine Frames() {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    }
    Routine Child() {
        co_await Wait(0.5f);
        steps += 10;
    }
    Routine Parent() {
        co_await Child();
        steps += 1;
    }
};

class RoutineTest : public WorldFixture {
protected:
    // The extra frame lets the host start before a test launches routines, so the tests measure
    // only their own frames.
    void SetUp() override {
        Load([this](Scene& s) { host = &s.Create("host").AddComponent<Host>(); });
        Step();
    }
    Host* host = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsAtOnceAndTheHandleStaysAfterTheEnd) {
    RoutineHandle h = host->StartRoutine(host->WaitGame(0.1f));
    // StartRoutine runs the body up to its first co_await before returning, so the count is 1
    // without any frame.
    EXPECT_EQ(host->steps, 1);
    EXPECT_TRUE(h.isRunning());
    StepSeconds(0.2f);
    EXPECT_EQ(host->steps, 2);
    EXPECT_TRUE(h);  // non-empty until cleared
    EXPECT_FALSE(h.isRunning());
    h.reset();
    EXPECT_FALSE(h);
}

TEST_F(RoutineTest, GameTimeWaitsStandStillAtTimeScaleZeroRealTimeWaitsDoNot) {
    host->StartRoutine(host->WaitGame(0.5f));
    Time::timeScale = 0.0f;
    StepSeconds(2.0f);
    EXPECT_EQ(host->steps, 1);
    host->StartRoutine(host->WaitReal(0.5f));
    StepSeconds(0.6f);
    EXPECT_EQ(host->steps, 3);  // the real-time one finished, the game-time one did not
    Time::timeScale = 1.0f;
    StepSeconds(0.6f);
    // The game-time wait kept its remaining time through the pause and ends once 0.5 s have passed
    // at normal speed, which adds the fourth step.
    EXPECT_EQ(host->steps, 4);
}

TEST_F(RoutineTest, NothingStartsOnAnInactiveObject) {
    host->gameObject().SetActive(false);
    RoutineHandle h = host->StartRoutine(host->WaitGame(0.1f));
    EXPECT_FALSE(h);
    // Calling WaitGame only makes the routine; its body waits for StartRoutine, which refuses
    // here, so not even the first step runs.
    EXPECT_EQ(host->steps, 0);
}

TEST_F(RoutineTest, StopOneStopAllAndDeactivationStopRoutines) {
    RoutineHandle a = host->StartRoutine(host->Frames());
    RoutineHandle b = host->StartRoutine(host->WaitGame(0.1f));
    host->StopRoutine(a);
    StepSeconds(0.2f);
    EXPECT_FALSE(a.isRunning());
    // Stopping ends the routine but does not empty the caller's handle; isRunning is the test for
    // whether it is still going.
    EXPECT_TRUE(a);
    EXPECT_EQ(host->steps, 3);  // a's first step, b's first and last

    host->StartRoutine(host->Frames());
    host->StartRoutine(host->Frames());
    host->StopAllRoutines();
    // Taken after the stop, because both new routines have already made their first step at once:
    // 3 + 2 = 5.
    int before = host->steps;
    Step(3);
    EXPECT_EQ(host->steps, before);

    RoutineHandle c = host->StartRoutine(host->Frames());
    host->gameObject().SetActive(false);
    // Switching the object back on does not revive what deactivation stopped; a routine has to be
    // started again.
    host->gameObject().SetActive(true);
    before = host->steps;
    Step(3);
    EXPECT_EQ(host->steps, before);
    EXPECT_FALSE(c.isRunning());
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    host->StartRoutine(host->Frames());
    Step(5);
    // One step at the start plus one in each of the five frames.
    EXPECT_EQ(host->steps, 6);
}

TEST_F(RoutineTest, AwaitingARoutineWaitsForItsEnd) {
    host->StartRoutine(host->Parent());
    StepSeconds(0.3f);
    // At 0.3 s the child is still inside its 0.5 s wait, and the parent is held behind it.
    EXPECT_EQ(host->steps, 0);
    StepSeconds(0.3f);
    // After 0.6 s the child has added 10, and the parent has then gone on to add its 1.
    EXPECT_EQ(host->steps, 11);
}

TEST_F(RoutineTest, EndOfFrameRunsAfterRendering) {
    std::vector<std::string> order;
    struct RenderProbe : WorldSystem {
        std::vector<std::string>* out;
        void Render() override { out->push_back("render"); }
    };
    auto sys = std::make_unique<RenderProbe>();
    sys->out = &order;
    world.AddSystem(std::move(sys));
    struct Eof : Behaviour {
        std::vector<std::string>* out;
        Routine Go() {
            co_await EndOfFrame();
            out->push_back("end of frame");
        }
    };
    auto& e = GameObject::Create("eof").AddComponent<Eof>();
    e.out = &order;
    e.StartRoutine(e.Go());
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"render", "end of frame"}));
}

TEST_F(RoutineTest, AwaitingAnAsyncResultResumesWithItsValue) {
    struct Waiter : Behaviour {
        int got = 0;
        // The result is taken by value, yet completing the caller's copy wakes this one: copies
        // share a single outcome.
        Routine Go(Async<int> r) { got = co_await r; }
    };
    auto& w = GameObject::Create("w").AddComponent<Waiter>();
    Async<int> result;
    w.StartRoutine(w.Go(result));
    Step(2);
    EXPECT_EQ(w.got, 0);
    result.Complete(42);
    Step();
    EXPECT_EQ(w.got, 42);
}

TEST_F(RoutineTest, InvokeAndInvokeRepeatingRunOnGameTimeAndCancel) {
    int once = 0, repeated = 0;
    host->Invoke("once", 0.5f, [&] { ++once; });
    host->InvokeRepeating("tick", 0.1f, 0.1f, [&] { ++repeated; });
    EXPECT_TRUE(host->IsInvoking("once"));
    Time::timeScale = 0.0f;
    StepSeconds(1.0f);
    // One sum covers both counters, as neither ever goes down.
    EXPECT_EQ(once + repeated, 0);
    Time::timeScale = 1.0f;
    StepSeconds(0.55f);
    EXPECT_EQ(once, 1);
    // About five ticks fit into 0.55 s, at 0.1 to 0.5 s. Calls run on frames, which need not land
    // on those times, so one more or less is accepted.
    EXPECT_GE(repeated, 4);
    EXPECT_LE(repeated, 6);
    host->CancelInvoke("tick");
    int at = repeated;
    StepSeconds(0.5f);
    EXPECT_EQ(repeated, at);
    // The call has run, so its name is no longer pending, though nobody cancelled it.
    EXPECT_FALSE(host->IsInvoking("once"));
}
}  // namespace
