// Cost of one write-through set on a real file: what every balance change pays during play.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace {
void BM_PrefsSetInt(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sideslip-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path dir = pattern;
    {
        PrefsStore store(dir / "prefs.sqlite3");
        int value = 0;
        for (auto _ : state) store.SetInt("_money_amount_t1", ++value);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSetInt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace
