#pragma once
// Supervises one run of a level. Its object is also the finish gate: the car entering its trigger
// wins the run. It watches the car for falls, idling and donuts, keeps the run's stars, flashes
// the checkpoint money, counts money bags, runs the retry window after a spike and ends the run
// with the result panels. With `AvoidAll` set it is inert and only shows the infinite-mode stars.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "game/driving/CarRun.h"
#include "game/run/Money2xSystem.h"
#include "game/run/RecivedSystem.h"

class ActiveCar;
class AudioSource;
class Button;
class CarSystem;
class Diamond;
class GameObject;
class Money;
class Rigidbody;
class LevelFinish;
class Slider;
class Text;

class GameManager : public Behaviour, public CarRun {
public:
    Ref<ActiveCar> activeCar;
    Ref<CarSystem> _car;
    Vector3 lastPos{0.0f};
    float minY_Axix = 25.0f;
    float flipThreshold = 0.5f;
    Ref<GameObject> MoneyBagCollectedTopUI;
    Ref<GameObject> CollectMoneyBagUI;
    Ref<GameObject> MoneyBag2xBtn;
    Ref<GameObject> MoneyBag1xBtn;
    float minMoney = 1000.0f;
    float maxMoney = 8000.0f;
    int money_count = 0;
    bool haveCollectedMoneyBag = false;
    Ref<Button> RetryBtn;
    /// Carries an Animator with the trigger "Close".
    Ref<GameObject> RetryUI;
    Ref<Slider> RetrySlider;
    float RetryTimeEnd = 0.5f;
    Vector3 RecoveryPos{0.0f};
    bool retrying = false;
    Ref<GameObject> GameWinUI;
    Ref<Text> MoneyTxt;
    Ref<Text> GemTxt;
    Ref<Slider> StarUI;
    float StarShowTime = 0.35f;
    Ref<GameObject> GameOver_UI;
    Ref<Text> GMoneyTxt;
    Ref<Text> GGemTxt;
    Ref<Slider> GStarUI;
    Ref<Text> GDiscriptionTxt;
    bool isGameOver = false;
    float afkTime = 6.5f;
    float minMoveDistance = 0.5f;
    Vector2 lastPosition{0.0f};
    float timer = 0.0f;
    bool isGameWon = false;
    Ref<GameObject> TimerTxt;
    float speedThreshold = 2.0f;
    float angularVelocityThreshold = 100.0f;
    float lateralVelocityThreshold = 2.0f;
    float circleCheckDuration = 1.5f;
    float timer2 = 0.0f;
    bool isDonuting = false;
    std::string saveKey = "_star_count_Lv.1";
    int maxStar = 3;
    float starCount = 0.0f;
    Ref<Money> _money;
    Ref<Diamond> _diamond;
    Ref<Slider> starSlider;
    Ref<AudioSource> StarSound1;
    Ref<AudioSource> StarSound2;
    Ref<AudioSource> StarSound3;
    Ref<Text> inc_MoneyTxt;
    Ref<Text> dec_MoneyTxt;
    Ref<GameObject> PauseUI;
    int lastMoney = 0;
    int lastDiamond = 0;
    Vector3 velocity{0.0f};
    bool startSlowingDownCar = false;
    ::Money2xSystem Money2xSystem;
    ::RecivedSystem RecivedSystem;
    Ref<LevelFinish> sceneManager;
    bool AvoidAll = false;
    Ref<Text> InfiniteStarCountTxt;
    std::string infiniteStarSave = "_last_infinite_satar_count";
    bool countInfiniteStars = false;
    bool hasBag = false;
    bool hadBag = false;
    bool hasStarted2xMoneyTimeOut = false;
    bool callfor2XMoneybag = false;
    /// The start count's label: "3", "2", "1" while game time stands still, then "GO!". A run
    /// without one starts at once.
    Ref<Text> StartCountTxt;
    /// Real seconds each number of the start count shows.
    float startCountStep = 0.75f;
    /// The start count is over (or there was none); the idle watch runs from then on.
    bool startCounted = false;
    /// The level's number as its button shows it (1 for a block's first), for the run report.
    int levelNumber = 1;

    /// A checkpoint was passed at `pos`: stars up (capped at `maxStar`), retry point beside it.
    void IncStar(float amount, Vector3 pos);
    /// A checkpoint was failed: stars down, not below 0.
    void DecStar(float amount);
    /// Checkpoint money paid, flashed as "+$" for 1.5 s.
    void GiveMoney(int amount);
    /// Checkpoint money taken back, flashed as "-$" for 1.5 s.
    void UngiveMoney(int amount);
    void GameOver(std::string resone) override;
    /// A spike hit: opens the retry window, which closes in a game over when its slider runs out.
    void RetryGameOver() override;
    /// The retry was paid for: the car goes back to the last checkpoint passed.
    void OnRetrySucsess() override;
    void OnMoneyBagCollect() override;
    void BagCancled() override;
    void RemoveMoneyBag();
    /// Money and diamonds of the run into the win panel.
    void UpdateTxts() override;
    /// Money and diamonds of the run into the game-over panel.
    void UpdateGTxts() override;
    /// Time scale 0 and audio muted, with the pause panel. Does nothing while another panel or the
    /// start count holds the run.
    void Pause() override;
    void Resume() override;
    void QuitGame() override;
    /// Makes the driven car's rigid body kinematic.
    void OffPlayer();
    /// The program is stopping: a run still going is filed as "unfinished".
    void FileUnfinished();

    bool RunEnded() const override { return isGameOver || isGameWon; }
    bool Donuting() const override { return isDonuting; }
    void OnDriftPaid(int money) override;
    void OnStuntPaid(int money) override;
    void OnMoney2xWatched() override;

    // Advert rewards of the result panels: the doubled money and opening the money bags, each in
    // two stages. The panels pass the special bag panel as `obj`.
    void Money2x();
    void Money1x() override;
    void GetBag2xAd() override;
    void GetBag1xAd() override;
    void GetBag2xAdSpacial(GameObject& obj) override;
    void GetBag1xAdSpacial(GameObject& obj) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool paused) override;

private:
    Rigidbody& CarBody() const;
    void IdleTest(float dt);
    void DonutTest(float dt);
    void ArmDoubleMoneyTimeOut();
    Routine StartCount();
    bool TutorialShown() const;
    /// The car's revive card (a wreck the game pays for) is up.
    bool ReviveShown() const;
    bool PanelHoldsRun() const;
    bool TimeHeld() const;
    void ShowResultTexts(const Ref<Text>& moneyLabel, const Ref<Text>& gemLabel);
    void ShowRevealedStars(float shown);
    Routine RevealStars();
    void PayOneBag();
    void ShowBagCount();
    /// The bag offer goes and the run holds no bag any more.
    void NoBagsLeft();
    void FileRun(const std::string& outcome, const std::string& reason);
    void RefreshRecord();

    double runStartedAt_ = 0.0;
    bool counting_ = false;
    bool focusLost_ = false;
    bool appPaused_ = false;
};
