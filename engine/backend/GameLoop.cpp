/*
 * Runs the world frame by frame until StopRule says stop, then returns an exit code. The windowed
 * path opens the window, installs the renderer, then repeats: pump events, advance the world by
 * the measured time, swap, sleep out the frame. The headless path advances the world by fixed
 * steps and, for a screenshot, opens an offscreen window afterwards. RunLoop clears an old quit
 * request before either and sends the focus loss after, even when no window could be opened.
 */
#include "engine/backend/GameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/backend/EventPump.h"
#include "engine/backend/SdlInput.h"
#include "engine/backend/Window.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/FirstFrameGate.h"
#include "engine/platform/Screen.h"
#include "engine/platform/StartupClock.h"
#include "engine/render/gl/RenderSystem.h"

namespace {
using Clock = std::chrono::steady_clock;

constexpr float kHeadlessFrame = 1.0f / 60.0f;
// Longest real frame the world is told about (a dragged window or a debugger stall).
constexpr float kLongestFrame = 0.25f;

// Asked before each frame: with frames = 3 it lets 0, 1 and 2 run, and with 0 none. Seconds count
// from the loop's start; the 1e-9 forgives rounding, so a sum of frame steps a hair below the
// limit does not cost an extra frame.
struct StopRule {
    const LoopOptions& options;
    long long frames = 0;
    double startTime = Time::unscaledTime;

    bool Reached() const {
        if (Application::quitRequested) return true;
        if (options.frames >= 0 && frames >= options.frames) return true;
        return options.seconds >= 0.0 && Time::unscaledTime - startTime >= options.seconds - 1e-9;
    }
};

int RunHeadless(World& world, const LoopOptions& options) {
    for (StopRule stop{options}; !stop.Reached(); ++stop.frames) {
        world.Frame(kHeadlessFrame);
        StartupClock::MarkFirstFrame();
    }
    if (!options.screenshot.empty() && !SaveOffscreenScreenshot(world, options.screenshot, options.gles))
        return kExitScreenshotFailed;
    return 0;
}

int RunWindowed(World& world, const LoopOptions& options) {
    std::string error;
    WindowOptions windowOptions;
    windowOptions.title = options.title;
    windowOptions.width = Screen::width;
    windowOptions.height = Screen::height;
    windowOptions.gles = options.gles;
    std::shared_ptr<Window> window = Window::Open(windowOptions, &error);
    if (!window) {
        Debug::LogError("Cannot open a window: " + error + ". Run with --headless to play without one.");
        return kExitNoDisplay;
    }
    RenderSystem& renderer = InstallRenderSystem(world, window);
    SdlInput::Init();
    FirstFrameGate::Close();
    // Opens the gate on any way out, such as a run that stops before its first frame; otherwise it
    // would stay closed.
    struct OpenAtExit {
        ~OpenAtExit() { FirstFrameGate::Open(); }
    } openAtExit;
    auto last = Clock::now();
    for (StopRule stop{options}; !stop.Reached(); ++stop.frames) {
        auto start = Clock::now();
        EventPump::Pump(world, *window);
        window->ApplyFullScreen();
        // Measured start to start, so the swap and sleep of the previous frame count. A 2 s stall
        // reaches the world as 0.25.
        float dt = std::chrono::duration<float>(start - last).count();
        last = start;
        world.Frame(std::clamp(dt, 0.0f, kLongestFrame));
        window->Swap();
        if (stop.frames == 0) {
            StartupClock::MarkFirstFrame();
            FirstFrameGate::Open();
        }
        // The deadline counts from the frame's start: at 60 per second a frame that took 10 ms
        // sleeps about 6.7 more, and one past its deadline not at all. Zero or less turns this
        // pacing off.
        if (Screen::targetFrameRate > 0)
            std::this_thread::sleep_until(start +
                                          std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(1.0 / Screen::targetFrameRate)));
    }
    int code = 0;
    // After a swap the back buffer's contents are undefined, so the picture is drawn again before
    // it is read.
    if (!options.screenshot.empty()) {
        renderer.Render();  // the last frame again: rendering changes nothing in the world
        if (!WritePng(options.screenshot, renderer.ReadPixels())) code = kExitScreenshotFailed;
    }
    SdlInput::Shutdown();
    return code;
}
}  // namespace

int RunLoop(World& world, const LoopOptions& options) {
    Application::quitRequested = false;
    const int code = options.headless ? RunHeadless(world, options) : RunWindowed(world, options);
    // Quitting is leaving: behaviours do what they do when the game loses focus.
    world.SendApplicationFocus(false);
    return code;
}

RenderSystem& InstallRenderSystem(World& world, std::shared_ptr<Window> window) {
    return world.AddSystem(std::make_unique<RenderSystem>(world, std::move(window)));
}

bool SaveOffscreenScreenshot(World& world, const std::string& path, bool gles) {
    std::string error;
    WindowOptions options;
    options.width = Screen::width;
    options.height = Screen::height;
    options.offscreen = true;
    options.gles = gles;
    std::shared_ptr<Window> window = Window::Open(options, &error);
    if (!window) {
        Debug::LogError("Cannot render the screenshot: " + error);
        return false;
    }
    // Not added to the world, and declared after the window so that it is destroyed first.
    RenderSystem renderer(world, window);
    renderer.Render();
    return WritePng(path, renderer.ReadPixels());
}
