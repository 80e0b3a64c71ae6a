// What holds a run still: the start count, and the panels over it. While one is up the pause
// panel stays shut, so no panel ever lies hidden under another one that takes its presses.
#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/driving/CarSystem.h"
#include "game/run/GameManager.h"
#include "game/run/RunUi.h"
#include "game/run/TutorialManager.h"

using namespace RunUi;

namespace {
constexpr float kGoSeconds = 0.7f;
}  // namespace

Routine GameManager::StartCount() {
    // The car settles on the track first (and a tutorial panel may come and go); the count then
    // holds the run until the player is ready.
    co_await WaitUntil([this] { return !_car || _car->canCheckForGround || isGameOver || isGameWon; });
    if (!_car || isGameOver || isGameWon) {
        startCounted = true;
        co_return;
    }
    counting_ = true;
    Time::timeScale = 0.0f;
    Show(StartCountTxt, true);
    for (int n = 3; n >= 1; --n) {
        Write(StartCountTxt, std::to_string(n));
        co_await WaitRealtime(startCountStep);
    }
    counting_ = false;
    startCounted = true;
    // The idle watch starts from here, not from where the car stood before the count.
    const Vector3 p = CarBody().position();
    lastPosition = {p.x, p.y};
    timer = 0.0f;
    Time::timeScale = TimeHeld() ? 0.0f : 1.0f;
    Write(StartCountTxt, "GO!");
    co_await WaitRealtime(kGoSeconds);
    Show(StartCountTxt, false);
}

bool GameManager::TutorialShown() const {
    const auto tutorials = FindObjectsOfType<TutorialManager>();
    return std::ranges::any_of(tutorials, [](const TutorialManager* t) { return t->PanelShown(); });
}

bool GameManager::ReviveShown() const {
    const GameObject* revive = _car ? _car->CrashSystem.RevivePanel.get() : nullptr;
    return revive && revive->activeSelf();
}

bool GameManager::PanelHoldsRun() const {
    return counting_ || appPaused_ || isGameOver || isGameWon || retrying || TutorialShown() || ReviveShown();
}

bool GameManager::TimeHeld() const {
    return focusLost_ || appPaused_ || counting_ || (PauseUI && PauseUI->activeSelf()) || TutorialShown() ||
           ReviveShown();
}
