#pragma once
// Plays the game through its real scene flow when the autopilot is on (AppSettings "autopilot"
// is "1"): in the garage it presses the button of the highest unlocked level, opening the level
// select on the first way there that can be pressed; in a level it closes the panels in the way
// (tutorials, gifts) and, once the run is over and its result has shown, presses next level after
// a win or replay after a game over. It presses only what a player could press there (shown,
// interactable, on top); when nothing it needs can be pressed for a while it stops with a log
// line. After the number of runs in AppSettings "runs" (none or 0: no limit) it asks the
// application to quit.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class Button;
class GameManager;
class RewardPilot;
class ScenceManager;

class FlowPilot : public Behaviour {
public:
    /// The scene's manager: its level displays in the garage, its loads everywhere.
    Ref<ScenceManager> sceneManager;
    /// The garage's ways towards the level select (the play button first), tried in order.
    std::vector<Ref<Button>> levelSelectButtons;
    // The result panels' buttons (level scenes): next level and garage on the win panel, replay
    // on the game-over panel.
    Ref<Button> nextLevelButton;
    Ref<Button> replayButton;
    Ref<Button> garageButton;
    /// Buttons that close panels in the way, pressed in list order whenever one is showing.
    std::vector<Ref<Button>> dismissButtons;

    /// Level runs that ended since the program started (or the last Reset).
    static int runsFinished() { return runsFinished_; }
    /// True once the runs asked for are done, or the pilot gave up.
    static bool finished() { return finished_; }
    /// True when the pilot stopped before the runs asked for, finding nothing it could press.
    static bool gaveUp() { return gaveUp_; }
    static void Reset();

protected:
    void Start() override;
    void Update() override;

private:
    bool Dismiss(double now);
    void InGarage(double now);
    void FollowRun(double now);
    /// Presses the first of the buttons that a player could press now; false when none.
    bool PressFirst(const std::vector<Ref<Button>>& buttons);
    /// Keeps count of how long the pilot has found nothing to press; past the limit it stops.
    void Stuck(double now, bool stuck, const std::string& why);
    void Stop(const std::string& why);
    /// The run supervisor of the level being played (the first active one), found once.
    GameManager* Supervisor();

    bool active_ = false;
    double startedAt_ = 0.0;
    double dismissShownAt_ = -1.0;
    double resultAt_ = -1.0;
    double stuckSince_ = -1.0;
    bool pressed_ = false;
    Ref<GameManager> supervisor_;
    /// The reward panels' pilot, looked up once it is there (it may come after the run ends).
    Ref<RewardPilot> rewards_;

    static inline int runsFinished_ = 0;
    static inline bool finished_ = false;
    static inline bool gaveUp_ = false;
};
