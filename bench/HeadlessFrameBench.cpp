// Frame cost of a level played headless as a function of its track length: one frame of the
// second level of "Levels 1" while the autopilot drives, with a stored layout of `range(0)`
// pieces (its first piece stored, the rest generated on load). Every so often, and whenever
// the run ends, the level is loaded again with the clock stopped.
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "content/levels/LevelTable.h"
#include "content/scenes/LevelScene.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "game/run/GameManager.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;
// Past the car's settling time, so the frames measured are frames of driving.
constexpr int kWarmFrames = 240;
constexpr int kFramesPerLoad = 1200;

void StoreLayoutLength(int pieces) {
    const LevelSpec& level = LevelTable::Blocks().front().levels.at(1);
    Prefs::SetInt(LevelTable::kLevelOnKey, level.slot);
    Prefs::SetInt(level.newTrackKey, 1);
    Prefs::SetInt(level.firstTrackKey, 0);
    Prefs::SetInt(level.pieceCountKey, pieces);
}

const GameManager* LoadLevel(World& world) {
    world.LoadSceneNow(kLevels1Scene);
    for (int i = 0; i < kWarmFrames; ++i) world.Frame(kFrame);
    return FindObjectOfType<GameManager>();
}

void BM_HeadlessFrame(benchmark::State& state) {
    PrepareHeadlessGame();
    ResetProfile(7);
    const int pieces = static_cast<int>(state.range(0));
    StoreLayoutLength(pieces);
    World world;
    InstallHeadlessSystems(world);
    const GameManager* run = LoadLevel(world);
    int frames = 0;
    for (auto _ : state) {
        world.Frame(kFrame);
        if (++frames < kFramesPerLoad && run && !run->isGameWon && !run->isGameOver) continue;
        state.PauseTiming();
        run = LoadLevel(world);
        frames = 0;
        state.ResumeTiming();
    }
    state.SetComplexityN(pieces);
    state.counters["behaviours"] = world.behaviourCount();
    state.counters["colliders"] = world.GetSystem<PhysicsWorld>()->colliderCount();
}
BENCHMARK(BM_HeadlessFrame)->Arg(5)->Arg(80)->Arg(320)->Unit(benchmark::kMicrosecond)->Complexity();
}  // namespace
