// The program: reads the command line, opens the player's profile, registers the content,
// and runs the frame loop in a window or headless.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "Options.h"
#include "PrefsCommand.h"
#include "Report.h"
#include "content/Content.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/AppSettings.h"
#include "engine/prefs/Prefs.h"
#include "engine/util/Random.h"

namespace {
// Headless frames all take the same time, so runs repeat exactly.
constexpr float kHeadlessFrame = 1.0f / 60.0f;

bool ShouldStop(const Options& o) {
    if (o.frames >= 0 && Time::frameCount >= o.frames) return true;
    if (o.seconds >= 0 && Time::unscaledTime >= o.seconds) return true;
    return false;
}

int RunGame(const Options& o) {
    std::filesystem::path dataDir = AppSettings::Get("data_dir");
    Prefs::Open((dataDir / "prefs.sqlite3").string());
    Random::InitState(o.seed.value_or(static_cast<unsigned>(std::time(nullptr))));
    RegisterContent();

    auto wallStart = std::chrono::steady_clock::now();
    RunSummary summary;
    {
        World world;
        std::string scene = o.scene.empty() ? DefaultSceneName() : o.scene;
        if (!world.LoadSceneNow(scene)) return 2;
        if (!o.headless && o.frames < 0 && o.seconds < 0)
            Debug::LogWarning("No window backend yet; running headless for 10 s");
        Options bounded = o;
        if (bounded.frames < 0 && bounded.seconds < 0) bounded.seconds = 10.0;
        while (!ShouldStop(bounded)) world.Frame(kHeadlessFrame);

        summary.scene = world.activeScene().name();
        summary.frames = Time::frameCount;
        summary.fixedSteps = world.fixedStepCount();
        summary.gameSeconds = Time::time;
    }
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    Balances b = ReadBalances();
    summary.money = b.money;
    summary.diamonds = b.diamonds;
    Prefs::Save();
    Prefs::Close();
    if (!o.report.empty() && !WriteReport(o.report, summary)) return 1;
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto exitCode = ParseOptions(argc, argv, options)) return *exitCode;
    LoadAppSettings(options);
    switch (options.prefsCommand) {
        case Options::PrefsCommand::List: return ListPrefs(AppSettings::Get("data_dir"));
        case Options::PrefsCommand::Get: return GetPref(AppSettings::Get("data_dir"), options.prefsKey);
        case Options::PrefsCommand::None: break;
    }
    return RunGame(options);
}
