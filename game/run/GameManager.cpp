/*
 * Supervises one run from start to result. Start notes the wallet balances, Update watches for the
 * ways to lose (retry time, falling, standing idle), and the finish trigger wins. Either end shows
 * its panel, works out the gains since Start, reveals the stars and files the run record.
 * Checkpoints change the score through the star and money methods. The flags isGameWon, isGameOver
 * and retrying decide which checks still apply. With AvoidAll set, Start only shows the saved star
 * tally and the frame, physics, trigger and focus callbacks do nothing.
 */
#include "game/run/GameManager.h"

#include <algorithm>
#include <array>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Animator.h"
#include "engine/util/Format.h"
#include "engine/util/Random.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"
#include "game/run/CheckPoint.h"
#include "game/run/LevelFinish.h"
#include "game/run/PlayerContact.h"
#include "game/run/RunRecord.h"
#include "game/run/RunUi.h"
#include "game/run/Track.h"

namespace {
constexpr std::array<const char*, 3> kFallReasons = {"You Got Fallen :(", "Your Car Got Fallen!",
                                                     "The Car Has Fallen! no worries..."};
// Seconds the idle warning waits before it shows.
constexpr float kIdleWarningAfter = 3.5f;
constexpr float kMoneyTextSeconds = 1.5f;
constexpr float kFirstRevealDelay = 0.9f;
constexpr float kBagTimeOutDelay = 2.0f;
}  // namespace

using namespace RunUi;

void GameManager::Awake() {
    // The record is begun here because Start already writes the scene and level into it.
    if (!AvoidAll) RunLog::Begin();
    runStartedAt_ = Time::time;
}

void GameManager::Start() {
    if (AvoidAll) {
        Write(InfiniteStarCountTxt, Format::N0(static_cast<double>(Prefs::GetFloat(infiniteStarSave, 0.0f))));
        return;
    }
    if (starSlider) {
        starSlider->minValue = 0.0f;
        starSlider->maxValue = static_cast<float>(maxStar);
        starSlider->SetValue(0.0f);
    }
    SetValue(RetrySlider, 1.0f);
    sceneManager = FindObjectOfType<LevelFinish>();
    _car = activeCar->GetCar();
    if (_car) {
        const Vector3 p = CarBody().position();
        // Seeds the idle test with the car's real position, so the first frame measures movement
        // and not the distance from an unset point.
        lastPosition = {p.x, p.y};
    }
    // Baselines for the results: everything shown or recorded as earned is the wallet's balance
    // minus these, so they must be read before the run pays anything.
    lastMoney = _money->money_amount();
    lastDiamond = _diamond->diamond_Amount();
    if (StartCountTxt)
        StartRoutine(StartCount());
    else
        startCounted = true;
    RunRecord& record = RunLog::Current();
    record.scene = gameObject().scene().name();
    record.level = levelNumber;
}

void GameManager::Update() {
    if (AvoidAll || !_car) return;
    CarSystem& car = *_car;
    const float dt = Time::deltaTime;
    // Holds the last place with ground contact, from which a fall is measured. Driving downhill
    // moves it along and so never counts as falling.
    if (car.grounded) lastPos = car.transform().position();

    if (retrying) {
        // RetryTimeEnd is a rate, not a duration: the slider starts at 1, so a rate of 0.2 would
        // empty it in 5 seconds.
        RetrySlider->SetValue(RetrySlider->value() - RetryTimeEnd * dt);
        if (RetrySlider->value() <= 0.0f && !isGameOver) {
            if (RetryUI)
                if (auto* anim = RetryUI->GetComponent<Animator>()) anim->SetTrigger("Close");
            GameOver("dead XP");
        }
    }

    // Compares heights relative to the last ground contact. With a limit of 10, a car that took
    // off at height 4 is lost below -6.
    if (!car.grounded && lastPos.y - car.transform().position().y > minY_Axix && !isGameOver)
        GameOver(kFallReasons[static_cast<size_t>(Random::Range(0, static_cast<int>(kFallReasons.size())))]);

    // Standing still is no fault while the retry panel is open or the start countdown runs.
    if (!retrying && car.canCheckForGround && startCounted) IdleTest(dt);
    DonutTest(dt);
}

void GameManager::IdleTest(float dt) {
    const Vector3 p = CarBody().position();
    const Vector2 now{p.x, p.y};
    // lastPosition is renewed on every call, so this is the movement of a single frame. One frame
    // above the threshold clears the whole idle time.
    if (glm::distance(now, lastPosition) > minMoveDistance) {
        timer = 0.0f;
        if (TimerTxt && TimerTxt->activeSelf()) TimerTxt->SetActive(false);
    } else {
        timer += dt;
    }
    // The warning comes first, at 3.5 seconds; the run is lost only when the same timer reaches
    // afkTime.
    if (timer > kIdleWarningAfter && !isGameOver && !isGameWon && TimerTxt && !TimerTxt->activeSelf())
        TimerTxt->SetActive(true);
    if (timer >= afkTime && !isGameWon && !isGameOver) {
        GameOver("Too late!");
        Show(TimerTxt, false);
    }
    lastPosition = now;
}

void GameManager::DonutTest(float dt) {
    const Rigidbody& body = CarBody();
    const Vector3 v = body.velocity();
    const float spin = glm::length(body.angularVelocity());
    const Vector3 right = Vec3::Normalized(_car->transform().right());
    const float lateral = glm::dot(v, right);
    // A donut is slow travel with fast spin and sideways slip, all at once. The three must hold
    // without a break for circleCheckDuration; one frame that misses any of them starts the count
    // again.
    if (glm::length(v) < speedThreshold && spin > angularVelocityThreshold &&
        std::abs(lateral) > lateralVelocityThreshold) {
        timer2 += dt;
        if (timer2 >= circleCheckDuration) isDonuting = true;
    } else {
        isDonuting = false;
        timer2 = 0.0f;
    }
}

void GameManager::FixedUpdate() {
    if (AvoidAll) return;
    if (startSlowingDownCar && _car) {
        Rigidbody& body = CarBody();
        // Takes away a share of the remaining speed per step, so braking is strong at first and
        // then gentle. A step of 0.02 seconds removes 4 percent. The clamp keeps a long step from
        // reversing the car.
        body.SetVelocity(glm::mix(body.velocity(), Vec3::zero, Mathf::Clamp01(2.0f * Time::deltaTime)));
    }
    // Runs on every fixed step after the end, since the bags may be dealt with at any later time.
    if (isGameOver || isGameWon) ArmDoubleMoneyTimeOut();
}

void GameManager::ArmDoubleMoneyTimeOut() {
    // With bags, the countdown waits until they were opened or declined, then 2 s more.
    if (!hasBag && hadBag && !hasStarted2xMoneyTimeOut) {
        // The flag set below keeps later steps from queuing this delay again.
        Invoke("callfor2XMoneybag", kBagTimeOutDelay, [this] { callfor2XMoneybag = true; });
        hasStarted2xMoneyTimeOut = true;
    }
    if (callfor2XMoneybag) Money2xSystem.StartTimeOut();
    // A run that never had a bag starts the countdown without the extra delay.
    if (!hasBag && !hadBag) Money2xSystem.StartTimeOut();
}

void GameManager::OnTriggerEnter(Collider& other) {
    // isGameWon makes the win happen once, even if several of the car's colliders enter the
    // trigger.
    if (AvoidAll || isGameWon || retrying || !IsPlayer(other)) return;
    // The win's unlock, the level played next and the level's best stars go to the file together.
    Prefs::Batch win;
    Show(CollectMoneyBagUI, haveCollectedMoneyBag);
    isGameWon = true;
    Show(GameWinUI, true);
    if (sceneManager) sceneManager->FinishLevel();
    UpdateTxts();
    // Best stars are stored before the routine's first wait, which is how that write falls within
    // the batch.
    StartRoutine(RevealStars());
    if (_car) velocity = CarBody().velocity();
    startSlowingDownCar = true;
    // Comes last, so the record is filed with the final results.
    FileRun("won", "");
}

void GameManager::GameOver(std::string resone) {
    Show(CollectMoneyBagUI, haveCollectedMoneyBag);
    isGameOver = true;
    Show(GameOver_UI, true);
    Write(GDiscriptionTxt, resone);
    UpdateGTxts();
    StartRoutine(RevealStars());
    _car = activeCar->GetCar();
    // A kinematic body ignores forces and gravity, so the lost car stays where it is.
    if (_car) CarBody().isKinematic = true;
    FileRun("game_over", resone);
}

void GameManager::UpdateTxts() {
    ShowResultTexts(MoneyTxt, GemTxt);
}

void GameManager::UpdateGTxts() {
    ShowResultTexts(GMoneyTxt, GGemTxt);
}

void GameManager::ShowResultTexts(const Ref<Text>& moneyLabel, const Ref<Text>& gemLabel) {
    // With 500 in the wallet at the start and 1,250 now, the label reads +$750 and the doubling
    // offer shows 1,500.
    const int money = _money->money_amount() - lastMoney;
    Write(moneyLabel, "+$" + Format::N0(money));
    const int diamonds = _diamond->diamond_Amount() - lastDiamond;
    Write(gemLabel, "+" + Format::N0(diamonds));
    Money2xSystem.DisplayUI(2 * money);
    RefreshRecord();
}

void GameManager::IncStar(float amount, Vector3 pos) {
    // The run's stars stop at maxStar, but the saved tally below receives the full amount. With a
    // maximum of 3, adding 1.5 to 2.5 gives 3 while the tally grows by 1.5.
    starCount = std::min(starCount + amount, static_cast<float>(maxStar));
    if (countInfiniteStars)
        Prefs::SetFloat(infiniteStarSave, Prefs::GetFloat(infiniteStarSave, 0.0f) + amount);
    // The latest place that earned stars becomes the point where a successful retry puts the car.
    RecoveryPos = pos + Vector3(0.0f, 0.0f, 0.3f);
    SetValue(starSlider, starCount);
}

void GameManager::DecStar(float amount) {
    starCount = std::max(starCount - amount, 0.0f);
    if (countInfiniteStars)
        Prefs::SetFloat(infiniteStarSave, Prefs::GetFloat(infiniteStarSave, 0.0f) - amount);
    SetValue(starSlider, starCount);
}

void GameManager::ShowRevealedStars(float shown) {
    SetValue(StarUI, shown);
    // The win and game-over panels each have a star bar; setting both spares the reveal from
    // knowing how the run ended.
    SetValue(GStarUI, shown);
}

Routine GameManager::RevealStars() {
    // Kept when the run ends, not at the first reveal: the card can be left before it comes.
    if (starCount > Prefs::GetFloat(saveKey, 0.0f)) Prefs::SetFloat(saveKey, starCount);
    ShowRevealedStars(0.0f);
    co_await Wait(StarShowTime + kFirstRevealDelay);
    // Below one full star the bars stay at 0 and no sound plays.
    if (starCount < 1.0f) co_return;
    ShowRevealedStars(1.0f);
    Play(StarSound1);
    co_await Wait(StarShowTime);
    // With 1.5 stars the bars show 1, then 1.5 with the second sound, and the reveal ends there.
    // With exactly 2 it goes on, and the third sound plays over an unchanged 2.
    if (starCount < 2.0f) {
        ShowRevealedStars(starCount);
        Play(StarSound2);
        co_return;
    }
    ShowRevealedStars(2.0f);
    Play(StarSound2);
    co_await Wait(StarShowTime);
    ShowRevealedStars(starCount);
    Play(StarSound3);
}

void GameManager::GiveMoney(int amount) {
    _money->IncMoney(amount);
    // The opposite label is hidden first, so a gain and a loss are not shown together.
    Show(dec_MoneyTxt, false);
    Write(inc_MoneyTxt, "+$" + Format::N0(amount));
    Show(inc_MoneyTxt, true);
    Invoke("HideIncMoney", kMoneyTextSeconds, [this] { Show(inc_MoneyTxt, false); });
}

void GameManager::UngiveMoney(int amount) {
    _money->DecMoney(amount);
    Show(inc_MoneyTxt, false);
    Write(dec_MoneyTxt, "-$" + Format::N0(amount));
    Show(dec_MoneyTxt, true);
    Invoke("HideDecMoney", kMoneyTextSeconds, [this] { Show(dec_MoneyTxt, false); });
}

void GameManager::RetryGameOver() {
    Show(RetryUI, true);
    // From here Update drains the retry slider, and both the idle test and the finish trigger are
    // off until the retry succeeds.
    retrying = true;
}

void GameManager::OnRetrySucsess() {
    // Needs a driven car, as _car is used without a test.
    CarSystem& car = *_car;
    car.transform().SetPosition(RecoveryPos);
    // This object carries the finish trigger, so the car is turned to face the finish.
    car.transform().LookAt(transform().position());
    Show(RetryUI, false);
    car.wait = false;
    retrying = false;
}

void GameManager::Pause() {
    // While a panel already holds the run, pausing is refused; Resume would otherwise set the
    // clock going behind it.
    if (PanelHoldsRun()) return;
    Show(PauseUI, true);
    AudioListener::volume = 0.0f;
    Time::timeScale = 0.0f;
}

void GameManager::Resume() {
    Show(PauseUI, false);
    AudioListener::volume = 1.0f;
    Time::timeScale = 1.0f;
}

void GameManager::QuitGame() {
    Application::Quit();
}

void GameManager::OffPlayer() {
    CarBody().isKinematic = true;
}

// The car's own body; read from the car object so the supervisor may start before the car does.
Rigidbody& GameManager::CarBody() const {
    // Callers must have a car: _car is dereferenced here, and only a missing body is reported by
    // the exception.
    Rigidbody* body = _car->GetComponent<Rigidbody>();
    if (!body) throw MissingReferenceError("the driven car has no rigid body");
    return *body;
}

// Coming back (focus, or the end of an advert) restarts the clock only when nothing else holds
// it, so the run never moves on behind a panel.
void GameManager::OnApplicationFocus(bool focus) {
    if (AvoidAll) return;
    focusLost_ = !focus;
    Time::timeScale = TimeHeld() ? 0.0f : 1.0f;
}

void GameManager::OnApplicationPause(bool paused) {
    if (AvoidAll) return;
    // Kept apart from focusLost_, so one event does not overwrite what the other recorded.
    appPaused_ = paused;
    Time::timeScale = TimeHeld() ? 0.0f : 1.0f;
}

void GameManager::FileUnfinished() {
    // A run that was won or lost has been filed already, and this leaves its outcome alone.
    if (!AvoidAll && !isGameWon && !isGameOver) FileRun("unfinished", "");
}

void GameManager::OnDriftPaid(int money) {
    // Only adds to the record's breakdown; the wallet is not touched here.
    RunLog::Current().drift_money += money;
}

void GameManager::OnStuntPaid(int money) {
    RunLog::Current().stunt_money += money;
}

void GameManager::FileRun(const std::string& outcome, const std::string& reason) {
    RunRecord& record = RunLog::Current();
    record.outcome = outcome;
    record.reason = reason;
    record.game_seconds = Time::time - runStartedAt_;
    // Emptied first so that filing the same record again does not list the pieces twice.
    record.track.clear();
    // Placed pieces carry their template's name with the instance suffix.
    constexpr std::string_view kCloneSuffix = "(Clone)";
    for (GameObject* root : gameObject().scene().rootObjects()) {
        // Only root objects of the scene count as track pieces. One named Ramp(Clone) is recorded
        // as Ramp.
        if (!root->GetComponent<Track>()) continue;
        std::string_view name = root->name;
        if (name.ends_with(kCloneSuffix)) name.remove_suffix(kCloneSuffix.size());
        record.track.emplace_back(name);
    }
    // Totals are brought up to date before the record is handed over for filing.
    RefreshRecord();
    RunLog::File();
}

void GameManager::RefreshRecord() {
    RunRecord& record = RunLog::Current();
    record.stars = starCount;
    record.money = _money->money_amount() - lastMoney;
    record.diamonds = _diamond->diamond_Amount() - lastDiamond;
    // Counts the gates as they stand now, so one that was passed and then hit drops out again.
    record.checkpoints_passed = static_cast<int>(std::ranges::count_if(
        FindObjectsOfType<CheckPoint>(), [](const CheckPoint* c) { return c->isPassed; }));
}
