// Scene changes through the scene manager's loading routine, from the press of a button to the
// first frame of the new scene (its starts, the level's track building, included), without the
// half second that the loading panel holds "100%".
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/Systems.h"
#include "content/Content.h"
#include "content/levels/LevelTable.h"
#include "content/scenes/GarageScene.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/menus/ScenceManager.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

class SceneFlow {
public:
    SceneFlow() {
        Debug::SetConsoleEnabled(false);
        Prefs::UseMemory();
        InstallSystems(world_, {.adverts = false, .net = false, .notifications = false});
        RegisterContent();
        world_.LoadSceneNow(kGarageScene);
        world_.Frame(kFrame);
    }

    ScenceManager& manager() const { return *FindObjectOfType<ScenceManager>(); }
    const std::string& sceneName() { return world_.activeScene().name(); }

    /// Steps through a load that `press` starts; the seconds of the frames outside the hold.
    double TimeLoad(const std::function<void()>& press) {
        using Clock = std::chrono::steady_clock;
        const Scene* before = &world_.activeScene();
        const Text* percentage = manager().PercentageTxt.get();
        auto start = Clock::now();
        press();
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        while (&world_.activeScene() == before) {
            const bool holding = percentage->text == "100%";
            start = Clock::now();
            world_.Frame(kFrame);
            const double frame = std::chrono::duration<double>(Clock::now() - start).count();
            if (!holding || &world_.activeScene() != before) seconds += frame;
        }
        // The new scene's first frame: its starts, and in a level the track.
        start = Clock::now();
        world_.Frame(kFrame);
        return seconds + std::chrono::duration<double>(Clock::now() - start).count();
    }

    void ToGarage() {
        if (sceneName() != kGarageScene) TimeLoad([this] { manager().LoadMainMenu(kGarageBuildIndex); });
    }
    void ToLevel() {
        if (sceneName() == kGarageScene) TimeLoad(PressFirstLevel());
    }
    std::function<void()> PressFirstLevel() {
        return [this] { manager().LoadLevel(LevelTable::ButtonIndex(*LevelTable::AllLevels().front())); };
    }

private:
    World world_;
};

void BM_LoadGarageToLevel(benchmark::State& state) {
    SceneFlow flow;
    for (auto _ : state) {
        flow.ToGarage();
        state.SetIterationTime(flow.TimeLoad(flow.PressFirstLevel()));
    }
}
BENCHMARK(BM_LoadGarageToLevel)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LoadLevelToGarage(benchmark::State& state) {
    SceneFlow flow;
    for (auto _ : state) {
        flow.ToLevel();
        state.SetIterationTime(flow.TimeLoad([&flow] { flow.manager().LoadMainMenu(kGarageBuildIndex); }));
    }
}
BENCHMARK(BM_LoadLevelToGarage)->UseManualTime()->Unit(benchmark::kMillisecond);
}  // namespace
