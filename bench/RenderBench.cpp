// Frame cost of the renderer on the software rasteriser, offscreen at 1280x720: one frame of
// the showcase scene (shadow map, two cameras, effects, post effect, UI) against a frame that
// only clears the window, both measured in the same run. Draw calls per frame are a counter.
#include <benchmark/benchmark.h>

#include "content/scenes/Showcase.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderStats.h"
#include "engine/render/gl/RenderSystem.h"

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

void BM_ClearFrame(benchmark::State& state) {
    MeasureFrames(state, [](World& world) { world.LoadSceneNow("Clear", [](Scene&) {}); });
}
BENCHMARK(BM_ClearFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
