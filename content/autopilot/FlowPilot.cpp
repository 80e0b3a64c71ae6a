#include "content/autopilot/FlowPilot.h"

#include <algorithm>
#include <string>

#include "content/autopilot/Autopilot.h"
#include "content/autopilot/RewardPilot.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/AppSettings.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "game/menus/ScenceManager.h"
#include "game/run/GameManager.h"

namespace {
/// A player takes a moment to read a screen before pressing on it (real seconds).
constexpr double kGarageDelay = 1.0;
constexpr double kDismissDelay = 0.5;
/// Long enough for the star reveal and the payouts at the end of a run.
constexpr double kResultDelay = 3.0;

int RunsWanted() {
    try {
        return std::stoi(AppSettings::Get("runs", "0"));
    } catch (const std::exception&) {
        return 0;
    }
}

bool Pressable(const Ref<Button>& b) {
    return b && b->interactable && b->gameObject().activeInHierarchy();
}

void PressIfShown(const Ref<Button>& b) {
    if (Pressable(b)) b->Click();
}
}  // namespace

void FlowPilot::Reset() {
    runsFinished_ = 0;
    finished_ = false;
}

void FlowPilot::Start() {
    active_ = Autopilot::Enabled();
    startedAt_ = Time::realtimeSinceStartup;
}

void FlowPilot::Update() {
    if (!active_ || finished_ || !sceneManager || sceneManager->isLoading()) return;
    const double now = Time::realtimeSinceStartup;
    if (Dismiss(now)) return;
    if (sceneManager->MainMenu) {
        if (!pressed_ && now - startedAt_ >= kGarageDelay) PressLevelButton(now);
        return;
    }
    FollowRun(now);
}

bool FlowPilot::Dismiss(double now) {
    for (const Ref<Button>& b : dismissButtons) {
        if (!Pressable(b)) continue;
        if (dismissShownAt_ < 0.0) dismissShownAt_ = now;
        if (now - dismissShownAt_ >= kDismissDelay) {
            dismissShownAt_ = -1.0;
            b->Click();
        }
        return true;
    }
    dismissShownAt_ = -1.0;
    return false;
}

void FlowPilot::PressLevelButton(double now) {
    const auto& displays = sceneManager->LevelDisplay;
    auto open = std::find_if(displays.rbegin(), displays.rend(),
                             [](const LevelDisplay& d) { return d.Btn && d.Btn->interactable; });
    if (open == displays.rend()) {
        pressed_ = true;
        Debug::LogWarning("Autopilot: no open level to press");
        return;
    }
    // The level select first, then, after another look, the level.
    if (!open->Btn->gameObject().activeInHierarchy() && Pressable(levelSelectButton)) {
        levelSelectButton->Click();
        startedAt_ = now;
        return;
    }
    pressed_ = true;
    Debug::Log("Autopilot: pressing " + open->Btn->gameObject().name);
    open->Btn->Click();
}

void FlowPilot::FollowRun(double now) {
    GameManager* run = Supervisor();
    if (!run || !(run->isGameWon || run->isGameOver)) return;
    if (resultAt_ < 0.0) {
        resultAt_ = now + kResultDelay;
        ++runsFinished_;
        Debug::Log("Autopilot: run " + std::to_string(runsFinished_) + (run->isGameWon ? " won" : " lost"));
    }
    if (!rewards_) rewards_ = FindObjectOfType<RewardPilot>();
    if (pressed_ || now < resultAt_ || (rewards_ && rewards_->busy())) return;
    pressed_ = true;
    const int wanted = RunsWanted();
    if (wanted > 0 && runsFinished_ >= wanted) {
        finished_ = true;
        Application::Quit();
        return;
    }
    PressIfShown(run->isGameWon ? nextLevelButton : replayButton);
    // Past the last level nothing moves on: back to the garage.
    if (!sceneManager->isLoading()) PressIfShown(garageButton);
}

GameManager* FlowPilot::Supervisor() {
    if (supervisor_) return supervisor_.get();
    for (GameManager* gm : FindObjectsOfType<GameManager>()) {
        if (gm->AvoidAll) continue;
        supervisor_ = gm;
        break;
    }
    return supervisor_.get();
}
