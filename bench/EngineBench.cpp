// Frame cost of the object model: one frame of a scene whose objects each carry one
// updating component.
#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace {
class Spinner : public Behaviour {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 1.0f; }
};

void BM_EmptySceneFrame(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    World world;
    const int count = static_cast<int>(state.range(0));
    world.LoadSceneNow("Bench", [count](Scene& s) {
        for (int i = 0; i < count; ++i) s.Create("Spinner " + std::to_string(i)).AddComponent<Spinner>();
    });
    world.Frame(1.0f / 60.0f);
    for (auto _ : state) world.Frame(1.0f / 60.0f);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EmptySceneFrame)->Arg(1000);
}  // namespace

BENCHMARK_MAIN();
