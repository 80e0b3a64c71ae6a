// Frame cost of a level played headless as a function of its track length: one frame of the
// second level of "Levels 1" while the autopilot drives, on a layout of `range(0)` pieces.
// Every so often, and whenever the run ends, the level is loaded again with the clock stopped.
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "content/levels/LevelTable.h"
#include "content/scenes/LevelScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "game/run/GameManager.h"
#include "game/run/LevelGenerator.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;
// Past the car's settling time, so the frames measured are frames of driving.
constexpr int kWarmFrames = 240;
constexpr int kFramesPerLoad = 1200;

// The second level, whose generator is told the piece count before it starts (in the first
// frame): a fresh profile draws the layout, later loads rebuild the stored one.
void StartLevel(World& world, int pieces) {
    Prefs::SetInt(LevelTable::kLevelOnKey, LevelTable::Blocks().front().levels.at(1).slot);
    world.LoadSceneNow(kLevels1Scene);
    LevelGenerator* generator = FindObjectOfType<LevelGenerator>();
    generator->RandMinTrackCount = pieces;
    generator->RandMaxTrackCount = pieces + 1;
}

const GameManager* LoadLevel(World& world, int pieces) {
    StartLevel(world, pieces);
    for (int i = 0; i < kWarmFrames; ++i) world.Frame(kFrame);
    return FindObjectOfType<GameManager>();
}

void BM_HeadlessFrame(benchmark::State& state) {
    PrepareHeadlessGame();
    ResetProfile(7);
    const int pieces = static_cast<int>(state.range(0));
    World world;
    InstallHeadlessSystems(world);
    const GameManager* run = LoadLevel(world, pieces);
    int frames = 0;
    for (auto _ : state) {
        world.Frame(kFrame);
        if (++frames < kFramesPerLoad && run && !run->isGameWon && !run->isGameOver) continue;
        state.PauseTiming();
        run = LoadLevel(world, pieces);
        frames = 0;
        state.ResumeTiming();
    }
    state.SetComplexityN(pieces);
    state.counters["behaviours"] = world.behaviourCount();
    state.counters["colliders"] = world.GetSystem<PhysicsWorld>()->colliderCount();
}
// Loading that level, up to the frame where the land around the track is built.
void BM_LevelLoad(benchmark::State& state) {
    PrepareHeadlessGame();
    ResetProfile(7);
    const int pieces = static_cast<int>(state.range(0));
    World world;
    InstallHeadlessSystems(world);
    for (auto _ : state) {
        StartLevel(world, pieces);
        for (int i = 0; i < 10 && !GameObject::Find("Terrain"); ++i) world.Frame(kFrame);
    }
    state.SetComplexityN(pieces);
}
BENCHMARK(BM_LevelLoad)->Arg(5)->Arg(80)->Arg(320)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK(BM_HeadlessFrame)->Arg(5)->Arg(80)->Arg(320)->Unit(benchmark::kMicrosecond)->Complexity();
}  // namespace
