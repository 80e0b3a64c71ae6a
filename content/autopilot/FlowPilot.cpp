/*
 * Steps through the game's screens by clicking their buttons, one decision per Update. Closing a
 * panel comes first; after that the garage or the run is handled, depending on the scene manager's
 * MainMenu. Delays and the give-up limit use real time, so they go on while the game is paused.
 * The run count and the finished flags are static and carry over from scene to scene, while timers
 * and pressed_ belong to the one component.
 */
#include "content/autopilot/FlowPilot.h"

#include <algorithm>
#include <string>

#include "content/autopilot/Autopilot.h"
#include "content/autopilot/RewardPilot.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiInputSystem.h"
#include "engine/util/Format.h"
#include "game/menus/ScenceManager.h"
#include "game/run/GameManager.h"

namespace {
/// A player takes a moment to read a screen before pressing on it (real seconds).
constexpr double kGarageDelay = 1.0;
constexpr double kDismissDelay = 0.5;
/// Long enough for the star reveal and the payouts at the end of a run.
constexpr double kResultDelay = 3.0;
/// Real seconds with nothing to press (or the game standing paused) before the pilot gives up.
constexpr double kGiveUpAfter = 20.0;

// Text that is not a number, or one too large for int, makes stoi throw and counts as 0, meaning
// no limit.
int RunsWanted() {
    try {
        return std::stoi(AppSettings::Get("runs", "0"));
    } catch (const std::exception&) {
        return 0;
    }
}

bool Pressable(const Ref<Button>& b) {
    return b && UiInputSystem::IsPressable(*b);
}
}  // namespace

void FlowPilot::Reset() {
    runsFinished_ = 0;
    finished_ = false;
    gaveUp_ = false;
}

void FlowPilot::Start() {
    active_ = Autopilot::Enabled();
    startedAt_ = Time::realtimeSinceStartup;
}

void FlowPilot::Update() {
    // Once finished_ is set, pilots in later scenes stay idle too.
    if (!active_ || finished_ || !sceneManager || sceneManager->isLoading()) return;
    const double now = Time::realtimeSinceStartup;
    if (Dismiss(now)) return;
    if (sceneManager->MainMenu) {
        // A press that loads a scene keeps the manager loading until the scene changes.
        if (pressed_)
            Stuck(now, true, "the level button loaded nothing");
        else if (now - startedAt_ >= kGarageDelay)
            InGarage(now);
        return;
    }
    FollowRun(now);
}

bool FlowPilot::Dismiss(double now) {
    auto shown = std::find_if(dismissButtons.begin(), dismissButtons.end(), Pressable);
    if (shown == dismissButtons.end()) {
        dismissShownAt_ = -1.0;
        return false;
    }
    // The wait runs from the first frame a button is seen. It starts afresh after each click, so a
    // panel behind this one gets its own half second.
    if (dismissShownAt_ < 0.0) dismissShownAt_ = now;
    if (now - dismissShownAt_ >= kDismissDelay) {
        dismissShownAt_ = -1.0;
        (*shown)->Click();
    }
    Stuck(now, false, "");
    return true;
}

void FlowPilot::InGarage(double now) {
    const auto& displays = sceneManager->LevelDisplay;
    // Searches from the back, so the list must run from the lowest level to the highest. Only
    // interactable is tested, because the button may still be hidden behind the level select.
    auto open = std::find_if(displays.rbegin(), displays.rend(),
                             [](const LevelDisplay& d) { return d.Btn && d.Btn->interactable; });
    if (open == displays.rend()) {
        Stop("no open level in the garage");
        return;
    }
    if (Pressable(open->Btn)) {
        pressed_ = true;
        Debug::Log("Autopilot: pressing " + open->Btn->gameObject().name);
        open->Btn->Click();
        return;
    }
    // The level select first, then, after another look, the level.
    const bool found = PressFirst(levelSelectButtons);
    // Restarting the clock gives the level select a full kGarageDelay to open before the next try.
    if (found) startedAt_ = now;
    Stuck(now, !found, "nothing on the way to " + open->Btn->gameObject().name + " can be pressed");
}

void FlowPilot::FollowRun(double now) {
    GameManager* run = Supervisor();
    if (!run || !(run->isGameWon || run->isGameOver)) {
        // A run still being driven is not stuck; only a stopped clock counts towards giving up.
        Stuck(now, Time::timeScale == 0.0f, "the run stands paused with nothing to close");
        return;
    }
    // Only the first frame that sees the result counts the run. A run seen over at 50.0 s is acted
    // on from 53.0 s.
    if (resultAt_ < 0.0) {
        resultAt_ = now + kResultDelay;
        ++runsFinished_;
        Debug::Log("Autopilot: run " + std::to_string(runsFinished_) + (run->isGameWon ? " won" : " lost"));
    }
    // Update returns early during a load, so getting here after a press means that no load is
    // under way.
    if (pressed_) {
        Stuck(now, true, "the result panel's button loaded nothing");
        return;
    }
    // Looked up again each frame until found; the result then stays open for as long as that pilot
    // is busy.
    if (!rewards_) rewards_ = FindObjectOfType<RewardPilot>();
    if (now < resultAt_ || (rewards_ && rewards_->busy())) return;
    const int wanted = RunsWanted();
    // With a limit of 3, the third finished run quits here, leaving gaveUp_ false.
    if (wanted > 0 && runsFinished_ >= wanted) {
        pressed_ = true;
        finished_ = true;
        Application::Quit();
        return;
    }
    // Past the last level Next goes to the garage; the garage button is the way left otherwise.
    pressed_ = PressFirst({run->isGameWon ? nextLevelButton : replayButton, garageButton});
    // When neither button could be pressed, pressed_ stays false and the next frame tries again.
    Stuck(now, !pressed_, "nothing on the result panel can be pressed");
}

bool FlowPilot::PressFirst(const std::vector<Ref<Button>>& buttons) {
    auto b = std::find_if(buttons.begin(), buttons.end(), Pressable);
    if (b == buttons.end()) return false;
    (*b)->Click();
    return true;
}

// Only an unbroken stretch counts: a single call with `stuck` false clears the timer. Different
// reasons share it, and the last one given is logged.
void FlowPilot::Stuck(double now, bool stuck, const std::string& why) {
    if (!stuck) {
        stuckSince_ = -1.0;
        return;
    }
    if (stuckSince_ < 0.0) stuckSince_ = now;
    if (now - stuckSince_ >= kGiveUpAfter)
        Stop(why + " for " + Format::General(static_cast<float>(kGiveUpAfter)) + " s");
}

void FlowPilot::Stop(const std::string& why) {
    Debug::LogWarning("Autopilot: " + why + "; stopping after " + std::to_string(runsFinished_) + " runs");
    // These flags stop further presses in this scene and the ones after it, even if quitting takes
    // a few frames.
    pressed_ = true;
    finished_ = true;
    gaveUp_ = true;
    Application::Quit();
}

GameManager* FlowPilot::Supervisor() {
    // While no supervisor is found this returns null and the search is repeated on the next call.
    if (supervisor_) return supervisor_.get();
    for (GameManager* gm : FindObjectsOfType<GameManager>()) {
        if (gm->AvoidAll) continue;
        supervisor_ = gm;
        break;
    }
    return supervisor_.get();
}

namespace {
// The constant exists for its initializer, which registers Reset during static initialization.
const bool kResets = StaticState::Register(&FlowPilot::Reset);
}  // namespace
