/*
 * Runs four upgrades and one repair as timed jobs that share the same code through the pointer
 * table from Jobs(). The end instants are the source of truth; remaining minutes are derived from
 * them and recomputed from the device clock. In the garage, StartUp completes the keys and
 * restores the running flags, SetOnlineTime then loads the end instants, and UpdateTimer finishes
 * jobs whose time is up. Starting or skipping a job just changes its instant and minutes and
 * leaves completion to that countdown. In a level scene StartUp instead copies the selected
 * levels' values into the car.
 */
#include "game/garage/upgrades/CarUpgradeSystem.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/util/DeviceClock.h"
#include "engine/util/Format.h"
#include "engine/util/Saturating.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/garage/upgrades/GemUsageSystem.h"
#include "game/garage/upgrades/OnlineManager.h"
#include "game/garage/upgrades/UpgradeTexts.h"

namespace {
// Whole minutes, rounded toward zero: 119 seconds left give 1, and 59 give 0, which the countdown
// treats as ended. An instant long past gives a negative number, so callers test for <= 0.
// Saturation keeps extreme stored instants from overflowing.
int RemainingMinutes(std::int64_t endInstant, std::int64_t now) {
    return Saturating::Narrow<int>(Saturating::Sub(endInstant, now) / 60);
}

// A routine that ended in its first step leaves no handle, so the next start is not blocked.
RoutineHandle Running(RoutineHandle handle) {
    return handle.isRunning() ? handle : RoutineHandle{};
}

// A stored instant that is not a whole number (edited or damaged settings) counts as ended.
std::int64_t ReadInstant(const std::string& key) {
    const std::string text = Prefs::GetString(key, "0");
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12x" parses as 12 but stops before the x, so it is
    // rejected, as is a number too large for 64 bits.
    if (error == std::errc() && end == text.data() + text.size()) return value;
    Debug::LogWarning("Stored end time under " + key + " is not a number: '" + text +
                      "'; it counts as ended");
    return 0;
}
}  // namespace

// The order is a contract: the Set...Optimized methods pick their job by index, 0 for the engine
// up to 4 for the repair. The entries point into this object, so writing through a copied Job
// changes the coordinator's own fields.
std::array<CarUpgradeSystem::Job, 5> CarUpgradeSystem::Jobs() {
    return {{{&EngineLevel, &upgradeEndTimeEngine, &remainingMinutesEngine},
             {&TransmissionLevel, &upgradeEndTimeTransmission, &remainingMinutesTransmisson},
             {&BoosterLevel, &upgradeEndTimeBooster, &remainingMinutesBooster},
             {&EarningLevel, &upgradeEndTimeEarning, &remainingMinutesEarning},
             {&CarHealthFixSystem, &carFixingEndTime, &remainingMinutesCar}}};
}

std::array<UpgradeTrack*, 4> CarUpgradeSystem::Tracks() {
    return {&EngineLevel, &TransmissionLevel, &BoosterLevel, &EarningLevel};
}

void CarUpgradeSystem::Start() {
    StartUp();
}

void CarUpgradeSystem::FindMissingReferences() {
    if ((!money && !MainMenu) || !diamond || !ActiveCar) {
        if (!money) money = FindObjectOfType<Money>();
        if (!diamond) diamond = FindObjectOfType<Diamond>();
        if (!ActiveCar) ActiveCar = FindObjectOfType<::ActiveCar>();
    }
    if (!money) money = FindObjectOfType<Money>();
}

void CarUpgradeSystem::StartUp() {
    // Outside the haveCalled guard, so a repeated call can still pick up references that were
    // absent the first time.
    FindMissingReferences();
    if (haveCalled) return;
    lastMoney = static_cast<float>(moneyAmount());
    lastDiamond = static_cast<float>(diamondAmount());
    // The keys need their car suffix before the running flags below are read, or the lookups would
    // miss this car's entries.
    EngineLevel.InitializeUpgradeKey(*this);
    TransmissionLevel.InitializeUpgradeKey(*this);
    BoosterLevel.InitializeUpgradeKey(*this);
    EarningLevel.InitializeUpgradeKey(*this);
    CarHealthFixSystem.InitializeFixingKey(*this);
    if (!MainMenu) {
        // The level data is refreshed first because SetUpCarPower reads the tracks' selected
        // values.
        for (UpgradeTrack* track : Tracks()) track->GetNewLvData();
        SetUpCarPower();
        // Guarded here too: a second run would append the car key to the keys again.
        haveCalled = true;
        return;
    }
    for (UpgradeTrack* track : Tracks()) {
        // Restores just the running state. The end instant stays 0 until SetOnlineTime loads it,
        // which is why UpdateTimer must not run before the online answer.
        if (Prefs::GetInt(track->wasUpgradingKey, 0) == 1) {
            track->upgrading = true;
            track->ShowGemButton(true);
            OffPlayBtn(false);
        } else {
            track->SetUpGem();
        }
    }
    if (Prefs::GetInt(CarHealthFixSystem.wasFixingKey, 0) == 1) {
        CarHealthFixSystem.fixing = true;
        CarHealthFixSystem.ShowGemButton(true);
        // Comes after the tracks so that the repair's label replaces theirs when both are running.
        OffPlayBtn(true);
    } else {
        CarHealthFixSystem.SetUpGem();
    }
    for (UpgradeTrack* track : Tracks()) {
        track->Initialize(*this);
        // A running upgrade's button says so in every visit, not only in the one that started it.
        if (track->upgrading) track->UpgradingPanel();
    }
    CarHealthFixSystem.Initialize(*this);
    haveCalled = true;
}

// With the gate open, the event is raised after the end instant and running flag are set, so
// listeners can already read them. The other Start methods follow the same order.
void CarUpgradeSystem::StartEngineUpgrade(int minutes) {
    SetEngineUpgradeTimeOptimized(minutes);
    OffPlayBtn(false);
    onUpgradeOrFixStarted.Invoke();
}

void CarUpgradeSystem::StartTransmissionUpgrade(int minutes) {
    SetTransmissionUpgradeTimeOptimized(minutes);
    OffPlayBtn(false);
    onUpgradeOrFixStarted.Invoke();
}

void CarUpgradeSystem::StartBoostUpgrade(int minutes) {
    SetBoostUpgradeTimeOptimized(minutes);
    OffPlayBtn(false);
    onUpgradeOrFixStarted.Invoke();
}

void CarUpgradeSystem::StartEarningUpgrade(int minutes) {
    SetEarningUpgradeTimeOptimized(minutes);
    OffPlayBtn(false);
    onUpgradeOrFixStarted.Invoke();
}

void CarUpgradeSystem::StartFixingCar(int minutes) {
    SetCarFixingTimeOptimized(minutes);
    OffPlayBtn(true);
    onUpgradeOrFixStarted.Invoke();
}

void CarUpgradeSystem::SetEngineUpgradeTimeOptimized(int minutes) {
    StartTimed(Jobs()[0], minutes);
}

void CarUpgradeSystem::SetTransmissionUpgradeTimeOptimized(int minutes) {
    StartTimed(Jobs()[1], minutes);
}

void CarUpgradeSystem::SetBoostUpgradeTimeOptimized(int minutes) {
    StartTimed(Jobs()[2], minutes);
}

void CarUpgradeSystem::SetEarningUpgradeTimeOptimized(int minutes) {
    StartTimed(Jobs()[3], minutes);
}

void CarUpgradeSystem::SetCarFixingTimeOptimized(int minutes) {
    StartTimed(Jobs()[4], minutes);
}

// Turns a duration into an absolute end: 45 minutes started at instant 1000 end at 1000 + 2700 =
// 3700. The 60LL makes the multiplication 64-bit. A closed gate changes nothing here.
void CarUpgradeSystem::StartTimed(Job job, int minutes) {
    if (!gateOpen()) {
        Debug::LogError("Online time not available yet!");
        return;
    }
    *job.endInstant = DeviceClock::UtcNowSeconds() + 60LL * minutes;
    Prefs::SetString(job.work->EndTimeKey(), std::to_string(*job.endInstant));
    Prefs::Save();
    // From the next frame: a job shorter than a minute must be marked running before its
    // countdown's first step, and its start must be over before it can complete.
    if (!countdownHandle) countdownHandle = Running(StartRoutine(UpdateTimer(true)));
    *job.remainingMinutes = RemainingMinutes(*job.endInstant, DeviceClock::UtcNowSeconds());
    // Must follow the recomputed minutes, since the skip price is taken from them.
    job.work->SetUpGemGloble();
    if (!refreshHandle) refreshHandle = Running(StartRoutine(Timer60s()));
    job.work->SetRunning(true);
    // The stored flag is what StartUp reads to restore the job on a later visit.
    Prefs::SetInt(job.work->RunningFlagKey(), 1);
    job.work->ShowLoading(false);
    Debug::Log("end time: " + std::to_string(*job.endInstant));
}

// Both values are cleared because RecomputeRemaining would otherwise bring the minutes back from
// the old instant. The job is not finished here: the next countdown step sees 0 minutes and
// completes it.
void CarUpgradeSystem::Skip(const TimedWork& work) {
    for (Job job : Jobs())
        if (job.work == &work) *job.endInstant = *job.remainingMinutes = 0;
}

std::optional<int> CarUpgradeSystem::SkipPriceNow(TimedWork& work) {
    // The minutes may date from an earlier countdown step, so they are brought up to date before
    // pricing.
    RecomputeRemaining(DeviceClock::UtcNowSeconds());
    // A job whose time is up completes at the next countdown step: there is nothing to skip.
    if (!work.IsRunning() || RemainingMinutesOf(work) <= 0) return std::nullopt;
    work.SetUpGemGloble();
    return GemUsageSystem::ConvertTimeToAmount(RemainingMinutesOf(work));
}

void CarUpgradeSystem::OfferGemSkip(TimedWork& work) {
    if (!work.IsRunning()) return;
    // Before the answer the end instants are not loaded, so there is no time left to price.
    if (!gateOpen()) {
        Debug::LogWarning("Online time not available yet!");
        return;
    }
    const std::optional<int> price = SkipPriceNow(work);
    if (!price || diamondAmount() < *price) return;
    // Must precede AddListener, because DisplayPopUp clears the confirm button's listeners.
    DisplayPopUp(*price);
    if (GemBtn)
        GemBtn->onClick.AddListener([this, &work, offered = *price] { ConfirmGemSkip(work, offered); });
    Play(BtnSound);
}

void CarUpgradeSystem::ConfirmGemSkip(TimedWork& work, int offered) {
    ClosePopUp();
    const std::optional<int> now = SkipPriceNow(work);
    if (!now) {
        Debug::Log("Diamond skip not charged: the job has finished by itself");
        return;
    }
    // The price shown is the most the player pays.
    const int price = std::min(offered, *now);
    // The balance is checked again because it may have changed while the pop-up was open.
    if (diamondAmount() < price) return;
    // The diamonds and the ended job go to the file together.
    Prefs::Batch skip;
    DecDiamondBy(price);
    Skip(work);
    Play(DiamondSound);
    // The running flag is still 1 at this point. If the game closes before the next countdown
    // step, the next visit loads 0 and completes the job instead of resuming the old wait.
    Prefs::SetString(work.EndTimeKey(), "0");
    Prefs::Save();
}

int CarUpgradeSystem::RemainingMinutesOf(const TimedWork& work) {
    for (Job job : Jobs())
        if (job.work == &work) return *job.remainingMinutes;
    return 0;
}

bool CarUpgradeSystem::AnyJobRunning() {
    for (Job job : Jobs())
        if (job.work->IsRunning()) return true;
    return false;
}

bool CarUpgradeSystem::gateOpen() const {
    return OnlineManager && OnlineManager->onlineStartTime != 0;
}

// Without a wallet object the balance reads as 0, so anything with a price above 0 counts as
// unaffordable.
int CarUpgradeSystem::moneyAmount() const {
    return money ? money->money_amount() : 0;
}

int CarUpgradeSystem::diamondAmount() const {
    return diamond ? diamond->diamond_Amount() : 0;
}

void CarUpgradeSystem::DecMoneyBy(int amount) {
    if (money) money->DecMoney(amount);
}

void CarUpgradeSystem::DecDiamondBy(int amount) {
    if (diamond) diamond->DecDiamond(amount);
}

void CarUpgradeSystem::Play(const Ref<AudioSource>& sound) const {
    if (sound) sound->Play();
}

void CarUpgradeSystem::WaitForOnlineTime() {
    for (Job job : Jobs()) job.work->ShowLoading(true);
}

// The order matters: keys, then stored instants, then minutes, then skip prices, and the countdown
// last. Starting the countdown before the instants are loaded would complete restored jobs at
// once.
void CarUpgradeSystem::SetOnlineTime() {
    // The car of a slot that never showed has not started: its keys come first.
    if (!haveCalled) StartUp();
    const std::int64_t now = DeviceClock::UtcNowSeconds();
    for (Job job : Jobs()) LoadEndTime(job);
    RecomputeRemaining(now);
    for (Job job : Jobs())
        if (job.work->IsRunning()) job.work->SetUpGemGloble();
    countdownHandle = Running(StartRoutine(UpdateTimer()));
    Debug::Log("Ok");
}

void CarUpgradeSystem::LoadEndTime(Job job) {
    // Called once per job, but the handle check keeps a pending refresh from being started again.
    if (!refreshHandle) refreshHandle = Running(StartRoutine(Timer60s()));
    const std::string key = job.work->EndTimeKey();
    // Without a stored entry the instant keeps its current value, initially 0, which counts as
    // ended.
    if (Prefs::HasKey(key)) *job.endInstant = ReadInstant(key);
    job.work->ShowLoading(false);
}

void CarUpgradeSystem::ResumeCountdown() {
    // A hidden or disabled car is left out; its OnEnable starts the countdown when it is shown.
    if (!gameObject().activeInHierarchy() || !enabled()) return;
    countdownHandle = Running(StartRoutine(UpdateTimer()));
}

void CarUpgradeSystem::RecomputeRemaining(std::int64_t now) {
    for (Job job : Jobs()) *job.remainingMinutes = RemainingMinutes(*job.endInstant, now);
}

// Judges by minutes, not by running flags. An idle job passes because its instant is 0 or in the
// past, and a job inside FinishWork passes although its flag is still set.
bool CarUpgradeSystem::NothingLeft() const {
    return remainingMinutesEngine <= 0 && remainingMinutesTransmisson <= 0 && remainingMinutesBooster <= 0 &&
           remainingMinutesEarning <= 0 && remainingMinutesCar <= 0;
}

Routine CarUpgradeSystem::UpdateTimer(bool fromNextFrame) {
    if (fromNextFrame) co_await NextFrame();
    // Before the online answer, restored jobs have their flag set but an end instant of 0, so
    // going on would finish them immediately.
    if (!MainMenu || !OnlineManager || !OnlineManager->gotOnlineTime) co_return;
    for (;;) {
        RecomputeRemaining(DeviceClock::UtcNowSeconds());
        for (Job job : Jobs()) {
            if (!job.work->IsRunning() || *job.remainingMinutes > 0) continue;
            job.work->ShowTimeLeft("Upgrade Complete!");
            // The running flag is cleared after this call, in memory and in the preferences, so
            // the job is not finished again on the next step.
            job.work->FinishWork();
            job.work->SetRunning(false);
            Prefs::SetInt(job.work->RunningFlagKey(), 0);
        }
        if (NothingLeft()) {
            OnPlayBtn();
            // Empty handles let the next StartTimed launch fresh routines, since it starts one
            // just where the handle is empty.
            countdownHandle.reset();
            refreshHandle.reset();
            co_return;
        }
        bool anyRunning = false;
        for (Job job : Jobs()) {
            if (!job.work->IsRunning()) continue;
            anyRunning = true;
            job.work->ShowTimeLeft(UpgradeTexts::Countdown(*job.remainingMinutes));
            job.work->SetUpGemGloble();
        }
        // The repair's label wins over the upgrades'.
        if (anyRunning) OffPlayBtn(CarHealthFixSystem.fixing);
        co_await Wait(1.0f);
    }
}

// Makes one pass, 25 seconds after its start, and does not loop. On60sPassed must run first
// because UpdateSlider reads the repair minutes it recomputes; both get the same instant.
Routine CarUpgradeSystem::Timer60s() {
    co_await Wait(25.0f);
    if (!MainMenu) co_return;
    const std::int64_t now = DeviceClock::UtcNowSeconds();
    On60sPassed(now);
    UpdateSlider(now);
}

void CarUpgradeSystem::On60sPassed(std::int64_t now) {
    RecomputeRemaining(now);
    CarHealthFixSystem.SetUpGemGloble();
    for (UpgradeTrack* track : Tracks()) track->SetUpGemGloble();
}

void CarUpgradeSystem::UpdateSlider(std::int64_t now) {
    // Without a running repair the bars keep showing the car's health.
    if (!CarHealthFixSystem.fixing) return;
    float v = 100.0f;
    // With less than a minute left, say 40 seconds, the whole minutes are 0 and would be the
    // divisor below, so this case is split off.
    if (now < carFixingEndTime && remainingMinutesCar <= 0) {
        v = 0.0f;
    } else if (now < carFixingEndTime) {
        const float left =
            static_cast<float>(carFixingEndTime - now) / (60.0f * static_cast<float>(remainingMinutesCar));
        v = Mathf::Clamp((1.0f - left) * 100.0f, 0.0f, 100.0f);
    }
    CarHealthFixSystem.ChnageSlider(v);
}

void CarUpgradeSystem::OnEnable() {
    if (!refreshHandle) refreshHandle = Running(StartRoutine(Timer60s()));
    if (!countdownHandle) countdownHandle = Running(StartRoutine(UpdateTimer()));
}

// Handles are emptied after stopping so that OnEnable sees none and starts both routines again. No
// time is lost meanwhile, because the minutes are recomputed from the end instants.
void CarUpgradeSystem::OnDisable() {
    for (RoutineHandle* handle : {&countdownHandle, &refreshHandle}) {
        if (*handle) StopRoutine(*handle);
        handle->reset();
    }
}

void CarUpgradeSystem::SetPlayButton(bool on, const char* label) {
    if (!PlayButton) return;
    PlayButton->interactable = on;
    // A button without children has no label to set and just changes its interactable state.
    if (PlayButton->gameObject().childCount() == 0) return;
    if (auto* text = PlayButton->gameObject().GetChild(0)->GetComponent<Text>()) text->text = label;
}

void CarUpgradeSystem::OffPlayBtn(bool isFixingCar) {
    SetPlayButton(false, isFixingCar ? "Working..." : "Upgrading...");
}

void CarUpgradeSystem::OnPlayBtn() {
    SetPlayButton(true, "Play");
}

void CarUpgradeSystem::OnComplete() {
    if (NothingLeft()) OnPlayBtn();
    Debug::Log(fmt::format("remaining minutes: engine {}, transmission {}, booster {}, earning {}, repair {}",
                           remainingMinutesEngine, remainingMinutesTransmisson, remainingMinutesBooster,
                           remainingMinutesEarning, remainingMinutesCar));
}

void CarUpgradeSystem::Update() {
    // Before StartUp has finished, the panels have no coordinator pointer, which SetUpFixing needs
    // for the balance.
    if (!MainMenu || !haveCalled) return;
    const float m = static_cast<float>(moneyAmount()), d = static_cast<float>(diamondAmount());
    // Costs are coloured by affordability, so the panels are refreshed just when a balance differs
    // from the last one seen.
    if (m == lastMoney && d == lastDiamond) return;
    CarHealthFixSystem.SetUpFixing();
    // The casts give the braced list a single element type; without them the four pointer types
    // differ and the loop would not compile.
    for (UpgradeTrack* track :
         {static_cast<UpgradeTrack*>(&EngineLevel), static_cast<UpgradeTrack*>(&TransmissionLevel),
          static_cast<UpgradeTrack*>(&EarningLevel), static_cast<UpgradeTrack*>(&BoosterLevel)})
        track->UpdateUpgradeDisplay();
    lastMoney = m;
    lastDiamond = d;
}

void CarUpgradeSystem::DisplayPopUp(int amount) {
    if (GemPopUp) GemPopUp->SetActive(true);
    if (gemAmountTxt) gemAmountTxt->text = Format::N0(amount);
    // An earlier offer may have been left unanswered. Its listener would otherwise fire along with
    // the new one and pay for that job too.
    if (GemBtn) GemBtn->onClick.RemoveAllListeners();
}

void CarUpgradeSystem::ClosePopUp() {
    if (GemBtn) GemBtn->onClick.RemoveAllListeners();
    if (GemPopUp) GemPopUp->SetActive(false);
}

// Gathers the values in the coordinator first, so they are available there even when no car
// objects are assigned.
void CarUpgradeSystem::SetUpCarPower() {
    acc_speed = EngineLevel.accSpeed;
    maxSpeed = TransmissionLevel.maxSpeed;
    boost = BoosterLevel.boost;
    driftFactor = EarningLevel.driftFactorEarning;
    damage = EngineLevel.damage + TransmissionLevel.damage + BoosterLevel.damage + EarningLevel.damage;
    if (CarSystem) {
        CarSystem->acceleration = acc_speed;
        CarSystem->maxSpeed = maxSpeed;
        CarSystem->maxBoostEffect = boost;
        // Added to the car's own factor, while the other values overwrite theirs: a factor of 1.0
        // and a sum of 0.2 give 1.2. A second run would add the sum again, which the haveCalled
        // guard in StartUp prevents.
        CarSystem->CrashSystem.damageFactor += damage;
    }
    if (ActiveCar) ActiveCar->driftingTimeFactor = driftFactor;
}
