// The frame loop's stop rules, the start-up time of its first frame, the loading it holds back
// until then, the headless screenshot, and the one message when no window can be opened.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/backend/GameLoop.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/FirstFrameGate.h"
#include "engine/platform/Screen.h"
#include "engine/platform/StartupClock.h"
#include "engine/render/Camera.h"
#include "support/WorldFixture.h"

namespace {
namespace fs = std::filesystem;

class Counter : public Behaviour {
public:
    int updates = 0;
    // -1 is never reached, since updates counts up from 0. With 7, the seventh update asks to quit
    // and is itself counted.
    int quitAt = -1;

protected:
    void Update() override {
        if (++updates == quitAt) Application::Quit();
    }
};

class GameLoopTest : public WorldFixture {
protected:
    Counter* counter = nullptr;
    void SetUp() override {
        Load([&](Scene& s) { counter = &s.Create("Counter").AddComponent<Counter>(); });
    }
};

TEST_F(GameLoopTest, HeadlessRunsStopAfterFramesSecondsOrQuit) {
    struct Case {
        long long frames;
        double seconds;
        int quitAt;
        int expected;
    };
    // A negative limit is off, and the first limit reached ends the run. A headless frame lasts
    // 1/60 s, so 0.5 s gives 30 updates and 0.25 s gives 15, well before the 100 frames; 0 frames
    // runs no update at all.
    const Case cases[] = {
        {10, -1, -1, 10}, {-1, 0.5, -1, 30}, {100, 0.25, -1, 15}, {-1, -1, 7, 7}, {0, -1, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "frames " << c.frames << ", seconds " << c.seconds << ", quit at " << c.quitAt);
        counter->updates = 0;
        counter->quitAt = c.quitAt;
        LoopOptions o;
        o.headless = true;
        o.frames = c.frames;
        o.seconds = c.seconds;
        EXPECT_EQ(RunLoop(world, o), 0);
        EXPECT_EQ(counter->updates, c.expected);
    }
    EXPECT_NEAR(Time::deltaTime, 1.0f / 60.0f, 1e-7f);
}

TEST_F(GameLoopTest, TheFirstFrameIsTimedFromTheProcessStartOnce) {
    LoopOptions o;
    o.headless = true;
    o.frames = 2;
    EXPECT_EQ(RunLoop(world, o), 0);
    const double first = StartupClock::firstFrameMs();
    EXPECT_GT(first, 0.0);
    // The process clock keeps running, so the recorded time can be no later than now.
    EXPECT_LE(first, StartupClock::MillisecondsSinceProcessStart());
    // A second loop in the same process must leave the recorded time as it was.
    EXPECT_EQ(RunLoop(world, o), 0);
    EXPECT_EQ(StartupClock::firstFrameMs(), first);
}

// Starts, in its first update, a thread that waits on the gate as the web's loading does.
class GateProbe : public Behaviour {
public:
    // Must be joined before the probe is destroyed, as destroying a joinable std::thread ends the
    // process.
    std::thread waiter;
    std::atomic<bool> passed = false;
    // Starts as true so that a probe that never got an update fails the test.
    bool passedInFirstFrame = true;

protected:
    void Update() override {
        // The thread stays joinable until the test joins it, so later updates neither start
        // another nor overwrite the first frame's result.
        if (waiter.joinable()) return;
        waiter = std::thread([this] {
            FirstFrameGate::Wait();
            passed = true;
        });
        passedInFirstFrame = passed;
    }
};

TEST_F(GameLoopTest, AWindowHoldsLateLoadingUntilItsFirstFrameIsOnScreen) {
    GateProbe* probe = nullptr;
    Load([&](Scene& s) { probe = &s.Create("Probe").AddComponent<GateProbe>(); });
    LoopOptions o;
    // Headless is left off, so this loop opens a window and has a first swap to wait for.
    o.frames = 3;
    ASSERT_EQ(RunLoop(world, o), 0);
    EXPECT_FALSE(probe->passedInFirstFrame);
    probe->waiter.join();  // let go after the first swap
    EXPECT_TRUE(probe->passed);

    o.frames = 0;  // a loop that shows no frame lets it go at its end
    ASSERT_EQ(RunLoop(world, o), 0);
    // The check is that this returns: with the gate still shut the test would hang here.
    FirstFrameGate::Wait();
}

TEST_F(GameLoopTest, HeadlessScreenshotIsWrittenAtScreenSize) {
    Screen::width = 320;
    Screen::height = 200;
    Load([](Scene& s) { s.Create("Camera").AddComponent<Camera>(); });
    // The process id keeps test processes running side by side from writing the same file.
    fs::path png = fs::temp_directory_path() / ("loop-shot-" + std::to_string(::getpid()) + ".png");
    LoopOptions o;
    o.headless = true;
    o.frames = 3;
    o.screenshot = png.string();
    EXPECT_EQ(RunLoop(world, o), 0);
    int w = 0, h = 0, channels = 0;
    ASSERT_TRUE(stbi_info(png.string().c_str(), &w, &h, &channels));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 200);
    fs::remove(png);

    // The folder does not exist, so the frames run but the write fails, which has its own exit
    // code.
    o.screenshot = "/nonexistent-folder/shot.png";
    EXPECT_EQ(RunLoop(world, o), kExitScreenshotFailed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot write the screenshot"));
    Screen::width = 1280;
    Screen::height = 720;
}

TEST_F(GameLoopTest, NoDisplayGivesOneClearMessageAndItsExitCode) {
    // An empty optional means the variable was not set, so it is left unset afterwards instead of
    // being restored as an empty string.
    std::optional<std::string> saved[3];
    const char* names[3] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    for (int i = 0; i < 3; ++i) {
        // Copied before the unset, which may invalidate the pointer from getenv.
        if (const char* v = std::getenv(names[i])) saved[i] = v;
        unsetenv(names[i]);
    }
    LoopOptions o;
    o.frames = 5;
    EXPECT_EQ(RunLoop(world, o), kExitNoDisplay);
    // Restored ahead of the checks, because a failed ASSERT below leaves the test at once.
    for (int i = 0; i < 3; ++i)
        if (saved[i]) setenv(names[i], saved[i]->c_str(), 1);
    EXPECT_EQ(counter->updates, 0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text,
              "Cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set). "
              "Run with --headless to play without one.");
}

TEST(ScreenTest, SetResolutionScalesTheRenderFromTheDisplaySize) {
    Screen::currentResolution = {1920, 1080};
    // 1440 / 1920 and 810 / 1080 are both 0.75. Further down, 540 / 1080 = 0.5 beats the full
    // width, 100 by 50 is under 0.06 and held at 0.25, and 4000 by 3000 is capped at 1.
    Screen::SetResolution(1440, 810);
    EXPECT_FLOAT_EQ(Screen::renderScale, 0.75f);
    Screen::SetResolution(1920, 540);  // the smaller share wins
    EXPECT_FLOAT_EQ(Screen::renderScale, 0.5f);
    Screen::SetResolution(100, 50);
    EXPECT_FLOAT_EQ(Screen::renderScale, 0.25f);
    Screen::SetResolution(4000, 3000);
    EXPECT_FLOAT_EQ(Screen::renderScale, 1.0f);
    Screen::renderScale = 1.0f;
    Screen::currentResolution = {1280, 720};
}
}  // namespace
