#include "game/menus/ScenceManager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/run/LevelGenerator.h"

namespace {
/// The background load reports this much until the scene may activate.
constexpr float kLoadedProgress = 0.9f;
/// How long "100%" stays up before the new scene shows, in real seconds.
constexpr float kFullBarHold = 0.5f;
}  // namespace

void ScenceManager::Awake() {
    if (MainMenu) {
        for (auto& display : LevelDisplay) display.Load();
        for (auto& mode : PlayModes) mode.Init(*this);
        return;
    }
    if (RunForLevel) ActivateStoredLevel();
}

void ScenceManager::ActivateStoredLevel() {
    _levelOn = Prefs::GetInt(_levelOnSaveKey, 0);
    for (auto& level : _Levels)
        if (level) level->SetActive(false);
    if (_Levels.empty()) return;
    const int count = static_cast<int>(_Levels.size());
    int index = std::clamp(_levelOn, 0, count - 1);
    if (index != _levelOn)
        Debug::LogWarning("Stored level " + std::to_string(_levelOn) +
                          " is not a level of this scene; playing " + std::to_string(index));
    // Slots before a block's first level repeat it: its win counts for its own slot, the last.
    while (index + 1 < count && _Levels[index + 1] == _Levels[index]) ++index;
    _levelOn = index;
    if (auto& level = _Levels[index]) level->SetActive(true);
}

void ScenceManager::Start() {
    if (!MainMenu) return;
    if (money) lastMoney = static_cast<float>(money->money_amount());
    if (diamond) lastDiamond = static_cast<float>(diamond->diamond_Amount());
}

void ScenceManager::Update() {
    if (!MainMenu || !money || !diamond) return;
    const float m = static_cast<float>(money->money_amount());
    const float d = static_cast<float>(diamond->diamond_Amount());
    if (m == lastMoney && d == lastDiamond) return;
    for (auto& mode : PlayModes) mode.Load();
    lastMoney = m;
    lastDiamond = d;
}

void ScenceManager::FinishLevel() {
    // One win per visit: a second report of the same run must not open the level after the next.
    if (winRecorded_) return;
    winRecorded_ = true;
    // The unlock and the level played next go to the file together.
    Prefs::Batch progress;
    last_OnLevel = _levelOn;
    const int levels = static_cast<int>(_Levels.size());
    const int keys = static_cast<int>(_LevelsUnlockSaveKey.size());
    if (_levelOn + 1 < keys) Prefs::SetInt(_LevelsUnlockSaveKey[_levelOn + 1], 1);
    if (_levelOn + 1 < levels) {
        ++_levelOn;
    } else {
        // The block's last level: its one win opens the next block's first level, whose unlock key
        // is the special unlocker. The last block stays on its last level.
        Prefs::SetInt(SpacialLevelUnlocker, 1);
        auto next = std::find(_LevelsUnlockSaveKey.begin(), _LevelsUnlockSaveKey.end(), SpacialLevelUnlocker);
        if (!End && next != _LevelsUnlockSaveKey.end())
            _levelOn = static_cast<int>(next - _LevelsUnlockSaveKey.begin());
    }
    Prefs::SetInt(_levelOnSaveKey, _levelOn);
}

void ScenceManager::NextLevel() {
    const bool blockDone = winRecorded_ && last_OnLevel + 1 >= static_cast<int>(_Levels.size());
    if (!blockDone) {
        ReloadCurrentScene();
    } else if (End) {
        LoadMainMenu(mainMenuBuildIndex);
    } else {
        const int next = SceneManager::GetActiveScene().buildIndex + 1;
        BeginLoading([next] { return SceneManager::LoadSceneAsync(next); });
    }
}

void ScenceManager::ReloadAfterWin() {
    // Replay plays the level just won, not the one its win opened.
    if (winRecorded_) {
        _levelOn = last_OnLevel;
        Prefs::SetInt(_levelOnSaveKey, _levelOn);
    }
    ReloadCurrentScene();
}

void ScenceManager::ReloadGameOverPause() {
    ReloadCurrentScene();
}

void ScenceManager::RestartLevelgenerator() {
    if (levelGenerator)
        Prefs::SetInt(levelGenerator->GenerateNewLevelKey, 0);
    else
        Debug::LogWarning("No track generator to ask for a new track");
    ReloadCurrentScene();
}

void ScenceManager::LoadLevel(int _levelIndex) {
    if (_sceneName.empty() || maxLevel <= 0) {
        Debug::LogError("No level scene to load for level " + std::to_string(_levelIndex));
        return;
    }
    const int keys = static_cast<int>(_LevelsUnlockSaveKey.size());
    if (_levelIndex < 0 || _levelIndex >= keys) {
        Debug::LogWarning("Level index " + std::to_string(_levelIndex) +
                          " is not a level; the stored level is played");
    } else if (_levelIndex == 0 || Prefs::GetInt(_LevelsUnlockSaveKey[_levelIndex], 0) == 1) {
        // A button names its own level; the first level of the game is always open.
        Prefs::SetInt(_levelOnSaveKey, _levelIndex);
        Debug::Log("Set to: " + std::to_string(_levelIndex));
    }
    const int block = std::clamp(_levelIndex / maxLevel, 0, static_cast<int>(_sceneName.size()) - 1);
    const std::string scene = _sceneName[block];
    BeginLoading([scene] { return SceneManager::LoadSceneAsync(scene); });
}

void ScenceManager::LoadMainMenu(int _index) {
    BeginLoading([_index] { return SceneManager::LoadSceneAsync(_index); });
}

void ScenceManager::LoadScene(int _index) {
    BeginLoading([_index] { return SceneManager::LoadSceneAsync(_index); });
}

void ScenceManager::PuchaseMode(std::string modename) {
    auto it = std::find_if(PlayModes.begin(), PlayModes.end(),
                           [&](const ::PlayModes& m) { return m.name == modename; });
    if (it != PlayModes.end()) it->PurchaseMode();
}

void ScenceManager::ReloadCurrentScene() {
    const std::string scene = SceneManager::GetActiveScene().name;
    BeginLoading([scene] { return SceneManager::LoadSceneAsync(scene); });
}

void ScenceManager::BeginLoading(std::function<AsyncOperation()> startLoad) {
    // A second press while the panel is up would restart the load it is showing.
    if (loading_.isRunning()) return;
    loading_ = StartRoutine(Loading(std::move(startLoad)));
}

Routine ScenceManager::Loading(std::function<AsyncOperation()> startLoad) {
    if (loadingPanel) loadingPanel->SetActive(true);
    AsyncOperation op = startLoad();
    op.SetAllowSceneActivation(false);
    while (op.progress() < kLoadedProgress && !op.isDone()) {
        ShowProgress(std::clamp(op.progress() / kLoadedProgress, 0.0f, 1.0f));
        co_await NextFrame();
    }
    if (op.progress() < kLoadedProgress) {
        // The scene is not there (the scene manager logged why): the player stays where they are.
        if (loadingPanel) loadingPanel->SetActive(false);
        co_return;
    }
    if (loadingSlider) loadingSlider->SetValue(1.0f);
    if (PercentageTxt) PercentageTxt->text = "100%";
    co_await WaitRealtime(kFullBarHold);
    Time::timeScale = 1.0f;
    AudioListener::volume = 1.0f;
    op.SetAllowSceneActivation(true);
    // The operation itself, not a capturing predicate: g++ 12 destroys a lambda temporary in a
    // co_await operand twice, which releases the captured operation once too often.
    co_await op;
}

void ScenceManager::ShowProgress(float value) {
    if (loadingSlider) {
        loadingSlider->SetValue(value);
        value = loadingSlider->value();
    }
    if (PercentageTxt) PercentageTxt->text = Format::General(value * 100.0f) + "%";
}
