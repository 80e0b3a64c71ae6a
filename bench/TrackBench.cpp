// The track's cost: laying a chain of pieces when a level starts, and a whole level played by the
// autopilot, headless, as a multiple of real time.
#include <benchmark/benchmark.h>

#include "HeadlessGame.h"
#include "content/Layers.h"
#include "content/track/TrackPieces.h"
#include "content/tuning/TrackTuning.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AppSettings.h"
#include "engine/prefs/Prefs.h"
#include "engine/util/Random.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/run/GameManager.h"
#include "game/run/LevelGenerator.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// A level of `range(0)` pieces drawn from all eight kinds, built in the generator's start (the
// first frame), with the physics world installed so every collider registers as in a run, and
// the wallets at the top of the scene where the pickups look for them.
void BM_TrackGeneration(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    Prefs::UseMemory();
    RegisterLayers();
    RegisterTrackPieces();
    World world;
    world.AddSystem(std::make_unique<PhysicsWorld>());
    const int pieces = static_cast<int>(state.range(0));
    const std::vector<std::string> kinds{
        TrackTuning::kStraight, TrackTuning::kLongStraight, TrackTuning::kBendLeft,  TrackTuning::kBendRight,
        TrackTuning::kSBend,    TrackTuning::kRamp,         TrackTuning::kObstacles, TrackTuning::kSpikes};
    const std::vector<TrackChunk> table = TrackChunkTable(kinds, "_bench_piece_");
    Random::InitState(1);
    for (auto _ : state) {
        state.PauseTiming();
        world.LoadSceneNow("Empty", [](Scene&) {});
        Prefs::DeleteAll();
        state.ResumeTiming();
        world.LoadSceneNow("Track Bench", [&](Scene& s) {
            GameObject& wallets = s.Create("Wallets");
            wallets.AddComponent<Money>();
            wallets.AddComponent<Diamond>();
            LevelGenerator& g = s.Create("Level Generator").AddComponent<LevelGenerator>();
            g.trackChunk = table;
            g.RandMinTrackCount = g.RandMaxTrackCount = pieces;
        });
        world.Frame(kFrame);
    }
    state.SetComplexityN(pieces);
    state.counters["per_piece"] =
        benchmark::Counter(static_cast<double>(pieces),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_TrackGeneration)
    ->Arg(5)
    ->Arg(50)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The first level of "Levels 1" from a fresh profile: load, settle, drive to the finish gate.
// "x_realtime" is game seconds played per wall second.
void BM_AutopilotRun(benchmark::State& state) {
    PrepareHeadlessGame();
    double gameSeconds = 0.0;
    int won = 0;
    for (auto _ : state) {
        ResetProfile(7);
        World world;
        InstallHeadlessSystems(world);
        world.LoadSceneNow("Levels 1");
        const GameManager* run = nullptr;
        for (int frame = 0; frame < 90 * 60; ++frame) {
            world.Frame(kFrame);
            if (!run) run = FindObjectOfType<GameManager>();
            if (run && (run->isGameWon || run->isGameOver)) break;
        }
        won += run && run->isGameWon ? 1 : 0;
        gameSeconds += Time::time;
    }
    state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["won"] = benchmark::Counter(won, benchmark::Counter::kAvgIterations);
    AppSettings::Set("autopilot", "0");
    Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_AutopilotRun)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
