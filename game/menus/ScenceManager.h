#pragma once
// The one component that changes scenes. Every load goes through its loading routine (panel,
// slider, percentage, half a second of real time at "100%"). In a level scene it activates the
// stored level and records wins; in the main menu it drives the level buttons and the play
// modes and recolours the mode prices whenever a balance changes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "game/menus/LevelDisplay.h"
#include "game/menus/PlayModes.h"
#include "game/run/LevelFinish.h"

class Diamond;
class GameObject;
class LevelGenerator;
class Money;
class Slider;
class Text;

class ScenceManager : public Behaviour, public LevelFinish {
public:
    Ref<GameObject> loadingPanel;
    Ref<Slider> loadingSlider;
    Ref<Text> PercentageTxt;
    /// The levels of this level scene in play order; exactly one is active while playing.
    std::vector<Ref<GameObject>> _Levels;
    int _levelOn = 0;
    std::string _levelOnSaveKey = "LastLevel";
    /// Stored flags of the levels, indexed by level index: 1 = unlocked.
    std::vector<std::string> _LevelsUnlockSaveKey;
    /// The level scenes, one per block of `maxLevel` levels.
    std::vector<std::string> _sceneName;
    /// Set to 1 when a level is won at or past the end of `_Levels`.
    std::string SpacialLevelUnlocker = "Level 50";
    bool MainMenu = false;
    bool RunForLevel = true;
    std::vector<::LevelDisplay> LevelDisplay;
    std::vector<::PlayModes> PlayModes;
    /// The last level scene: moving on past its end does nothing.
    bool End = false;
    /// The level whose win this visit recorded (a visit records one win).
    int last_OnLevel = 0;
    int maxLevel = 50;
    /// Where Next goes after the last level of the last level scene.
    int mainMenuBuildIndex = 0;
    /// Only used to force a new track.
    Ref<LevelGenerator> levelGenerator;
    Ref<Diamond> diamond;
    Ref<Money> money;
    /// Price colour when the player can afford a mode, and when not.
    Color Default = Color::white;
    Color Shortage = Color::red;
    float lastMoney = 0.0f;
    float lastDiamond = 0.0f;

    /// Records a won level (the run supervisor calls it): unlocks and stores the next one; after
    /// the last level of the scene, the next scene's first level.
    void FinishLevel() override;
    /// After a win: the next level; after the scene's last level the next scene by build order,
    /// or the main menu after the last scene's.
    void NextLevel();
    /// Replay after a win: the level just won again.
    void ReloadAfterWin();
    void ReloadGameOverPause();
    /// Asks the track generator for a new layout, then reloads this scene.
    void RestartLevelgenerator();
    /// Stores the level a level-select button names when it is unlocked, then loads its block's scene.
    void LoadLevel(int _levelIndex);
    void LoadMainMenu(int _index);
    void LoadScene(int _index);
    /// Buys the first play mode of that name.
    void PuchaseMode(std::string modename);

    /// True while a load is under way (between the request and the new scene).
    bool isLoading() const { return loading_.isRunning(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ActivateStoredLevel();
    void ReloadCurrentScene();
    void BeginLoading(std::function<AsyncOperation()> startLoad);
    Routine Loading(std::function<AsyncOperation()> startLoad);
    void ShowProgress(float slider);

    RoutineHandle loading_;
    bool winRecorded_ = false;
};
