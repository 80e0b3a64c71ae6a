// The program: reads the command line, opens the player's profile, registers the content,
// and runs the frame loop in a window or headless.
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>

#include "ConfigSettings.h"
#include "ExitCodes.h"
#include "NotifyCommand.h"
#include "Options.h"
#include "PrefsCommand.h"
#include "Report.h"
#include "Systems.h"
#include "WindowLibraries.h"
#include "content/Content.h"
#include "content/audio/SoundBank.h"
#include "content/autopilot/FlowPilot.h"
#include "engine/backend/GameLoop.h"
#include "engine/backend/GlDriverWarmup.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/StartupClock.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/gl/GlyphCache.h"
#include "engine/util/Random.h"
#include "game/run/GameManager.h"

namespace {
int RunGame(const Options& o) {
    std::filesystem::path dataDir = AppSettings::Get("data_dir");
    Prefs::Open(dataDir / Prefs::kFileName);
    GlyphCache::directory = GlyphCache::DefaultDirectory();
    // A seed of 0 counts as given, since only an absent one falls back to the clock. Seeds above
    // the int range wrap, so 4294967295 becomes -1.
    Random::InitState(static_cast<int>(o.seed.value_or(static_cast<unsigned>(std::time(nullptr)))));
    // Comes before any scene is loaded below, because the scenes are looked up by name.
    RegisterContent();
    // A window plays sound: its clips are made meanwhile, off the main thread.
    if (!o.headless) SoundBank::Get().RenderAhead();

    auto wallStart = std::chrono::steady_clock::now();
    RunSummary summary;
    int code = 0;
    {
        // The block ends the world's life before the balances are read and the profile is saved
        // and closed. What is needed from the world has to be copied into the summary inside it.
        World world;
        InstallSystems(world, {.headless = o.headless});
        // After the systems, which load libraries of their own: while the garage is built.
        std::optional<GlDriverWarmup> warmup;
        if (!o.headless) warmup.emplace();
        std::string scene = o.scene.empty() ? DefaultSceneName() : o.scene;
        // A name that cannot be loaded is treated like a bad flag, before any frame runs.
        if (!world.LoadSceneNow(scene)) return kExitUsage;
        LoopOptions loop;
        loop.headless = o.headless;
        loop.frames = o.frames;
        loop.seconds = o.seconds;
        loop.screenshot = o.screenshot;
        loop.title = "Sideslip";
        loop.gles = IsTrue(AppSettings::Get("gles"));
        code = RunLoop(world, loop);
        // The runs asked for were not played: a caller waiting for them must not read success.
        if (code == 0 && FlowPilot::gaveUp()) code = kExitAutopilotStuck;
        // Needs the world's objects alive, and comes before the log is read below so that runs cut
        // off by the end of the loop are dealt with first.
        for (GameManager* run : FindObjectsOfType<GameManager>()) run->FileUnfinished();

        summary.scene = world.activeScene().name();
        summary.frames = Time::frameCount;
        summary.fixedSteps = world.fixedStepCount();
        summary.gameSeconds = Time::time;
        summary.startupMs = StartupClock::firstFrameMs();
        // The first push_back turns the null JSON value into an array; with no runs it stays null
        // and the report omits the key.
        for (const RunRecord& run : RunLog::Finished()) summary.runs.push_back(ToJson(run));
    }
    // Measured after the block, so wall time includes building and tearing down the world.
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    Balances b = ReadBalances();
    summary.money = b.money;
    summary.diamonds = b.diamonds;
    Prefs::Save();
    Prefs::Close();
    // The report is attempted even after a failed run, but its own failure only replaces a code of
    // 0, so the earlier cause is kept.
    if (!o.report.empty() && !WriteReport(o.report, summary) && code == 0) code = kExitReportFailed;
    return code;
}
}  // namespace

int main(int argc, char** argv) {
    Options options;
    // A value here means stop now, and it may be 0, as after --help.
    if (auto exitCode = ParseOptions(argc, argv, options)) return *exitCode;
    if (std::string why = LoadAppSettings(options); !why.empty()) {
        std::cerr << "sideslip: " << why << "\n";
        return kExitUsage;
    }
    // The notify and prefs commands leave here, before any library is preloaded or a world is
    // built, but after the settings, which supply data_dir.
    if (options.notifyCommand) return ShowDueNotifications(AppSettings::Get("data_dir"));
    switch (options.prefsCommand) {
        case Options::PrefsCommand::List:
            return ListPrefs(AppSettings::Get("data_dir"));
        case Options::PrefsCommand::Get:
            return GetPref(AppSettings::Get("data_dir"), options.prefsKey);
        case Options::PrefsCommand::None:
            break;
    }
    // The thread needs a name that lives as long as main: a discarded jthread would join at once
    // and make the preload block. Headless runs hold an empty one, which has nothing to wait for.
    std::jthread preload = options.headless ? std::jthread() : PreloadWindowLibraries();
    return RunGame(options);
}
