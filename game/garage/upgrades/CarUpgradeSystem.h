#pragma once
// A car's upgrade coordinator. In the garage it restores, starts, counts down and completes the
// car's four upgrades and its repair (end instants on the device's UTC clock, so they go on while
// the game is closed), keeps the play button off while any runs and shows the diamond pop-up;
// in a level scene it writes the selected levels' values into the car before the car starts.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "game/garage/upgrades/BoosterLevel.h"
#include "game/garage/upgrades/CarHealthFixSystem.h"
#include "game/garage/upgrades/EarningLevel.h"
#include "game/garage/upgrades/EngineLevel.h"
#include "game/garage/upgrades/TransmissionLevel.h"

class ActiveCar;
class AudioSource;
class Button;
class CarSystem;
class Diamond;
class GameObject;
class Money;
class OnlineManager;
class Text;

class CarUpgradeSystem : public Behaviour {
public:
    ::EngineLevel EngineLevel;
    ::TransmissionLevel TransmissionLevel;
    ::BoosterLevel BoosterLevel;
    ::EarningLevel EarningLevel;
    ::CarHealthFixSystem CarHealthFixSystem;
    std::string carKey = "_car #1 t";
    /// Its first child carries the label.
    Ref<Button> PlayButton;
    Ref<Money> money;
    Ref<Diamond> diamond;
    float lastMoney = 0.0f;
    float lastDiamond = 0.0f;
    Ref<::CarSystem> CarSystem;
    Ref<::ActiveCar> ActiveCar;
    /// Raised when an upgrade or repair starts (the notification controller listens).
    Event<> onUpgradeOrFixStarted;
    Ref<::OnlineManager> OnlineManager;
    int remainingMinutesEngine = 0;
    std::int64_t upgradeEndTimeEngine = 0;
    int remainingMinutesTransmisson = 0;
    std::int64_t upgradeEndTimeTransmission = 0;
    std::int64_t upgradeEndTimeBooster = 0;
    int remainingMinutesBooster = 0;
    std::int64_t upgradeEndTimeEarning = 0;
    int remainingMinutesEarning = 0;
    std::int64_t carFixingEndTime = 0;
    int remainingMinutesCar = 0;
    bool MainMenu = false;
    Ref<GameObject> GemPopUp;
    Ref<Text> gemAmountTxt;
    Color GreenColor = Color::green;
    Color DefaultColor = Color::white;
    Color ShortageColor = Color::red;
    /// The pop-up's confirm button.
    Ref<Button> GemBtn;
    RoutineHandle countdownHandle;
    RoutineHandle refreshHandle;
    float acc_speed = 0.0f;
    float maxSpeed = 0.0f;
    float boost = 0.0f;
    float driftFactor = 0.0f;
    float damage = 0.0f;
    Ref<AudioSource> CashSound;
    Ref<AudioSource> DiamondSound;
    Ref<AudioSource> BtnSound;
    bool haveCalled = false;

    /// Runs once per scene (also from the play panel for a car whose object is inactive).
    void StartUp();
    void StartEngineUpgrade(int minutes);
    void StartTransmissionUpgrade(int minutes);
    void StartBoostUpgrade(int minutes);
    void StartEarningUpgrade(int minutes);
    void StartFixingCar(int minutes);
    void SetEngineUpgradeTimeOptimized(int minutes);
    void SetTransmissionUpgradeTimeOptimized(int minutes);
    void SetBoostUpgradeTimeOptimized(int minutes);
    void SetEarningUpgradeTimeOptimized(int minutes);
    void SetCarFixingTimeOptimized(int minutes);
    /// Covers every panel until the online clock answers.
    void WaitForOnlineTime();
    /// The online clock has answered (and read the answer): loads the stored end instants,
    /// prices the running jobs' skips and starts the countdown.
    void SetOnlineTime();
    /// An upgrade or the repair of this car runs (restored or started).
    bool AnyJobRunning();
    /// The online clock has served every car: the countdown of a shown car starts now.
    void ResumeCountdown();
    void OffPlayBtn(bool isFixingCar);
    void OnPlayBtn();
    /// A completion: the play button comes back when nothing of this car runs any more.
    void OnComplete();
    void DisplayPopUp(int amount);
    /// Hides the diamond pop-up and disarms its confirm button, so a skip is paid once.
    void ClosePopUp();
    /// A diamond skip: the job's end instant and remaining minutes become 0.
    void Skip(const TimedWork& work);
    /// The gem button of a running job: the pop-up priced from the time left now, whose
    /// confirmation prices again, pays, skips the job and makes its end instant durable. A job
    /// that finished in between is not charged.
    void OfferGemSkip(TimedWork& work);
    int RemainingMinutesOf(const TimedWork& work);
    /// The online clock has answered once in this garage visit.
    bool gateOpen() const;
    void DecMoneyBy(int amount);
    void DecDiamondBy(int amount);
    int moneyAmount() const;
    int diamondAmount() const;
    void Play(const Ref<AudioSource>& sound) const;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Job {
        TimedWork* work;
        std::int64_t* endInstant;
        int* remainingMinutes;
    };
    std::array<Job, 5> Jobs();
    std::array<UpgradeTrack*, 4> Tracks();
    void StartTimed(Job job, int minutes);
    void RecomputeRemaining(std::int64_t now);
    bool NothingLeft() const;
    void LoadEndTime(Job job);
    /// `fromNextFrame`: the first step waits for the next frame.
    Routine UpdateTimer(bool fromNextFrame = false);
    void ConfirmGemSkip(TimedWork& work, int offered);
    /// The job's skip price from the time left at this instant, also shown on its button; none
    /// for a job that is not running or whose time is up.
    std::optional<int> SkipPriceNow(TimedWork& work);
    Routine Timer60s();
    void On60sPassed(std::int64_t now);
    void UpdateSlider(std::int64_t now);
    void SetUpCarPower();
    void FindMissingReferences();
    void SetPlayButton(bool on, const char* label);
};
