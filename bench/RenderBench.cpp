// Frame cost of the renderer on the software rasteriser, offscreen at 1280x720: one frame of
// the showcase scene (shadow map, two cameras, effects, post effect, UI) and one frame of a
// level mid-run (the autopilot drifting, HUD and effects) against a frame that only clears the
// window, all measured in the same run. Draw calls per frame are a counter.
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "content/Content.h"
#include "content/autopilot/FlowPilot.h"
#include "content/scenes/Showcase.h"
#include "engine/backend/GameLoop.h"
#include "engine/backend/Window.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/RenderSystem.h"
#include "engine/util/Random.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Steps a world whose renderer draws into an offscreen 1280x720 context.
void MeasureFrames(benchmark::State& state, const std::function<void(World&)>& load) {
    Debug::SetConsoleEnabled(false);
    Screen::width = 1280;
    Screen::height = 720;
    WindowOptions options;
    options.offscreen = true;
    std::string error;
    std::shared_ptr<Window> window = Window::Open(options, &error);
    if (!window) {
        state.SkipWithError(("no offscreen GL: " + error).c_str());
        return;
    }
    World world;
    load(world);
    RenderSystem& renderer = InstallRenderSystem(world, window);
    for (int i = 0; i < 30; ++i) world.Frame(kFrame);  // warm caches, fill smoke and trails
    renderer.Finish();
    for (auto _ : state) {
        world.Frame(kFrame);
        renderer.Finish();
    }
    state.counters["draw_calls"] = RenderStats::lastFrame().drawCalls;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ShowcaseFrame(benchmark::State& state) {
    MeasureFrames(state, [](World& world) {
        if (!SceneManager::Has(kShowcaseScene)) RegisterShowcaseScene();
        world.LoadSceneNow(kShowcaseScene);
    });
}
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first level with the autopilot at the wheel, eight seconds in: past the settling time and
// the start, on the track with smoke, trails and the run's HUD. Real-time shadows on and the full
// render scale, whatever the renderer would choose for a fresh profile: the budget's worst case.
void BM_LevelFrame(benchmark::State& state) {
    Prefs::UseMemory();
    Prefs::DeleteAll();
    Prefs::SetInt("_shadow_save", 0);
    Prefs::SetFloat("_pixle1_save", 1.0f);
    AppSettings::Set("autopilot", "1");
    FlowPilot::Reset();
    Random::InitState(7);
    if (!SceneManager::Has("Levels 1")) RegisterContent();
    MeasureFrames(state, [](World& world) {
        InstallHeadlessSystems(world);
        world.LoadSceneNow("Levels 1");
        // Drive without drawing up to the mid-run moment; the renderer joins afterwards.
        for (int i = 0; i < static_cast<int>(7.5f / kFrame); ++i) world.Frame(kFrame);
    });
    AppSettings::Set("autopilot", "0");
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ClearFrame(benchmark::State& state) {
    MeasureFrames(state, [](World& world) { world.LoadSceneNow("Clear", [](Scene&) {}); });
}
BENCHMARK(BM_ClearFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
