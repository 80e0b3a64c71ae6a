// Turning the car's drifts and air stunts into money and diamonds, and the speed gauge.
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/driving/ActiveCar.h"
#include "game/driving/CarSystem.h"

namespace {
void Show(const Ref<Text>& label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}

bool Shown(const Ref<Text>& label) {
    return label && label->gameObject().activeSelf();
}

void PlaySound(const Ref<AudioSource>& sound) {
    if (sound) sound->Play();
}

// Stunt amounts were tuned on phones running 30 frames a second, where every airborne frame added
// the whole turn since take-off. Adding that turn as a rate over game time (averaged over the
// frame, so short spins are not overpaid at low rates) pays the same jump alike at any frame
// rate, and nothing while the game is paused.
constexpr float kStuntTunedFrameRate = 30.0f;

// The signed difference of two angles, in -180..180.
float Wrapped(float d) {
    d -= 360.0f * std::floor(d / 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
}  // namespace

void ActiveCar::Update() {
    if (!_car) return;
    DriftStep();
    StuntStep();
    Speedometer();
}

void ActiveCar::DriftStep() {
    const bool donut = gameManager && gameManager->Donuting();
    if (_car->drifting && !donut && !RunEnded()) {
        if (!tickRoutine.isRunning()) StartTick();
        lastDriftTime = static_cast<float>(Time::realtimeSinceStartup);
    } else if (!cancelWatcher) {
        cancelWatcher = StartRoutine(CancelWatcher());
    }
    if (RunEnded() && !forceCancle) {
        EndDrift();
        gameManager->UpdateGTxts();
        gameManager->UpdateTxts();
        forceCancle = true;
    }
}

// The car's speed scale here is its unbraked one (`max`), so a hand-braked drift ticks as fast
// and the gauge stays put when the hand brake lowers `maxSpeed`.
void ActiveCar::StartTick() {
    const float speed = glm::length(carRb->velocity());
    const float x = driftingTimeFactor * (speed / 100.0f) * Mathf::Clamp(_car->max / 3.0f, 1.0f, 12.0f);
    const float wait = x >= 0.0f ? 1.0f - std::min(x, 0.85f) : 1.0f;
    tickRoutine = StartRoutine(EarningTick(wait));
    // The watcher runs on and still ends the drift; only its handle is let go.
    cancelWatcher.reset();
}

Routine ActiveCar::EarningTick(float wait) {
    co_await Wait(wait);
    earning += combo;
    UpdateCombo();
    tickRoutine.reset();
    UpdateTexts();
}

void ActiveCar::UpdateCombo() {
    if (earning > 0 && threshold <= static_cast<float>(earning)) {
        threshold *= 2.0f;
        combo += 1;
        diamondToGive += 1;
        PlaySound(ComboSound);
        if (DiamondTxt) {
            DiamondTxt->text = "+" + std::to_string(diamondToGive);
            Show(DiamondTxt, false);
            Show(DiamondTxt, true);
        }
    }
    combo = std::clamp(combo, 1, 64);
    if (combo != lastCombo) {
        lastCombo = combo;
        Show(ComboText, false);
    }
}

void ActiveCar::UpdateTexts() {
    Show(ComboText, true);
    Show(EarningText, true);
    if (ComboText) ComboText->text = "x" + std::to_string(combo);
    if (EarningText) EarningText->text = "+$" + std::to_string(earning);
}

Routine ActiveCar::CancelWatcher() {
    while (Time::realtimeSinceStartup - lastDriftTime < driftCancelTime) co_await NextFrame();
    EndDrift();
    cancelWatcher.reset();
}

void ActiveCar::EndDrift() {
    if (earning > 0) {
        money->IncMoney(earning);
        TotalMoney += earning;
        if (gameManager) gameManager->OnDriftPaid(earning);
        PlaySound(DriftFinishSound);
    }
    if (diamondToGive > 0) {
        diamond->IncDiamond(diamondToGive);
        totalDiamond += diamondToGive;
    }
    diamondToGive = 0;
    lastCombo = 1;
    earning = 0;
    combo = 1;
    threshold = 50.0f;
    Show(ComboText, false);
    Show(EarningText, false);
    Show(DiamondTxt, false);
}

void ActiveCar::StuntStep() {
    const CarSystem& car = *_car;
    if (car.grounded) {
        if (Shown(StuntTxt) && !calledForOff) {
            if (auto* anim = StuntTxt->GetComponent<Animator>()) anim->SetBool("Stunt", false);
            TotalMoney += stuntEarnedMoney;
            money->IncMoney(stuntEarnedMoney);
            if (gameManager) gameManager->OnStuntPaid(stuntEarnedMoney);
            PlaySound(DriftFinishSound);
            stuntEarnedMoney = 0;
            calledForOff = true;
            Invoke("HideStunt", 1.0f, [this] {
                Show(StuntTxt, false);
                calledForOff = false;
            });
        }
        lastRotation = car.transform().eulerAngles();
        totalRotation = 0.0f;
        lastTurned_ = 0.0f;
        return;
    }
    if (car.stuntingMode && !RunEnded() && !noStunt) AccumulateStunt();
    if (RunEnded() && Shown(StuntTxt)) PayStunt();
}

void ActiveCar::AccumulateStunt() {
    const Vector3 now = _car->transform().eulerAngles();
    float turned = 0.0f;
    for (int axis = 0; axis < 3; ++axis) turned += std::abs(Wrapped(now[axis] - lastRotation[axis]));
    totalRotation += 0.5f * (lastTurned_ + turned) * Time::deltaTime * kStuntTunedFrameRate;
    lastTurned_ = turned;
    stuntEarnedMoney = Mathf::RoundToInt(moneyMultiplier * totalRotation);
    if (!StuntTxt) return;
    if (stuntEarnedMoney > 0 && !Shown(StuntTxt)) Show(StuntTxt, true);
    StuntTxt->text = "+$" + Format::N0(stuntEarnedMoney);
    Animator* anim = StuntTxt->GetComponent<Animator>();
    if (!anim) return;
    const bool raised = anim->GetBool("Stunt");
    if (lastStuntMoney == static_cast<float>(stuntEarnedMoney)) {
        if (raised) anim->SetBool("Stunt", false);
    } else if (!raised) {
        lastStuntMoney = static_cast<float>(stuntEarnedMoney);
        anim->SetBool("Stunt", true);
    }
}

void ActiveCar::PayStunt() {
    TotalMoney += stuntEarnedMoney;
    money->IncMoney(stuntEarnedMoney);
    gameManager->OnStuntPaid(stuntEarnedMoney);
    gameManager->UpdateGTxts();
    gameManager->UpdateTxts();
    stuntEarnedMoney = 0;
    lastStuntMoney = 0.0f;
    Show(StuntTxt, false);
}

void ActiveCar::Speedometer() {
    const CarSystem& car = *_car;
    if (KmhTxt) KmhTxt->text = Format::Number(std::abs(car.currentCarVelocity) * speedFactor, "0") + " km/h";
    _m = _m + (Mathf::Clamp(car.moveInput, 0.45f, 1.0f) - _m) * 0.5f;
    if (!SpeedSliderFill || !carRb) return;
    const float speed = glm::length(carRb->velocity());
    const float target = Mathf::Clamp(_m * speed / car.max / 3.0f, 0.05f, 0.6f);
    Image& fill = *SpeedSliderFill;
    fill.fillAmount = fill.fillAmount + (target - fill.fillAmount) * Mathf::Clamp01(5.0f * Time::deltaTime);
    fill.color = gradient.Evaluate(Mathf::Clamp01(fill.fillAmount / 0.6f));
}
