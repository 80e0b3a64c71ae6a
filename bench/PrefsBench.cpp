// Cost of one write-through set on a real file, what every balance change pays during play, of a
// level's layout of sets with and without a batch, of one read, what the garage's scripts pay
// several times a frame, of opening a profile with its damage check, what every start pays, and
// of a save with its last good copy, what every exit pays.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"

namespace {
// A fresh folder under the temporary folder, removed at the end.
class BenchDir {
public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sideslip-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchDir() {
        std::error_code error;
        if (!path_.empty()) std::filesystem::remove_all(path_, error);
    }
    bool ok() const { return !path_.empty(); }
    std::filesystem::path file() const { return path_ / "prefs.sqlite3"; }

private:
    std::filesystem::path path_;
};

void BM_PrefsSetInt(benchmark::State& state) {
    BenchDir dir;
    if (!dir.ok()) return state.SkipWithError("no temporary folder");
    PrefsStore store(dir.file());
    // A store that has read, as the game's always has: it checks that it still holds the file.
    int value = store.GetInt("_money_amount_t1");
    for (auto _ : state) store.SetInt("_money_amount_t1", ++value);
}
BENCHMARK(BM_PrefsSetInt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The 18 sets of a five-piece layout; argument 1 makes them one batch, as the level does.
void BM_PrefsLayoutBurst(benchmark::State& state) {
    BenchDir dir;
    if (!dir.ok()) return state.SkipWithError("no temporary folder");
    PrefsStore store(dir.file());
    int value = store.GetInt("first_track_t1");
    for (auto _ : state) {
        std::optional<Prefs::Batch> layout;
        if (state.range(0) == 1) layout.emplace(store);
        ++value;
        for (int i = 0; i < 18; ++i) store.SetInt("_track_piece_save_track1" + std::to_string(i), value);
    }
}
BENCHMARK(BM_PrefsLayoutBurst)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A profile of 200 keys, about what one garage visit finds.
void BM_PrefsGetInt(benchmark::State& state) {
    BenchDir dir;
    if (!dir.ok()) return state.SkipWithError("no temporary folder");
    PrefsStore store(dir.file());
    for (int i = 0; i < 200; ++i) store.SetInt("key " + std::to_string(i), i);
    store.SetInt("_money_amount_t1", 14781);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("_money_amount_t1"));
}
BENCHMARK(BM_PrefsGetInt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A profile of 500 keys, about what a player who has seen the whole game stores.
void BM_PrefsOpen(benchmark::State& state) {
    BenchDir dir;
    if (!dir.ok()) return state.SkipWithError("no temporary folder");
    {
        PrefsStore store(dir.file());
        for (int i = 0; i < 500; ++i) store.SetInt("key " + std::to_string(i), i);
        store.Save();
    }
    for (auto _ : state) {
        PrefsStore store(dir.file());
        benchmark::DoNotOptimize(store.inMemory());
    }
}
BENCHMARK(BM_PrefsOpen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The exit's save of a profile of 100 keys after a run changed one: the log folded into the file
// and the last good copy written again.
void BM_PrefsSave(benchmark::State& state) {
    BenchDir dir;
    if (!dir.ok()) return state.SkipWithError("no temporary folder");
    PrefsStore store(dir.file());
    for (int i = 0; i < 100; ++i) store.SetInt("key " + std::to_string(i), i);
    int value = 0;
    for (auto _ : state) {
        store.SetInt("_money_amount_t1", ++value);
        store.Save();
    }
}
BENCHMARK(BM_PrefsSave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace
