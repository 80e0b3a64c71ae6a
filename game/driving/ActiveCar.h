#pragma once
// The front of the player's car in a level: picks the stored car model, forwards the on-screen
// controls to it, turns drifts and air stunts into money and diamonds, and drives the gauge.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Curves.h"
#include "engine/math/Math.h"
#include "game/driving/CarAdverts.h"
#include "game/driving/CarRun.h"

class AudioSource;
class CarSystem;
class Diamond;
class GameObject;
class Image;
class Money;
class Rigidbody;
class Slider;
class Text;

class ActiveCar : public Behaviour {
public:
    std::vector<Ref<CarSystem>> AllCar;
    bool PcMode = false;
    Ref<CarSystem> _car;
    Ref<Text> EarningText;
    Ref<Text> ComboText;
    Ref<Text> DiamondTxt;
    float driftCancelTime = 1.0f;
    float driftingTimeFactor = 1.0f;
    float lastDriftTime = 0.0f;
    int32_t earning = 0;
    int32_t combo = 1;
    int32_t lastCombo = 0;
    RoutineHandle tickRoutine;
    RoutineHandle textRoutine;
    bool IsCancled = false;
    Ref<Rigidbody> carRb;
    Ref<Money> money;
    Ref<Diamond> diamond;
    RoutineHandle cancelWatcher;
    float num = 50.0f;
    float threshold = 50.0f;
    int32_t TotalMoney = 0;
    Ref<CarRun> gameManager;
    Ref<CarAdverts> AdManager;
    /// Carries an Animator with the flag "Stunt".
    Ref<Text> StuntTxt;
    float moneyMultiplier = 2.0f;
    float totalRotation = 0.0f;
    Vector3 lastRotation{0.0f};
    int32_t stuntEarnedMoney = 0;
    bool calledForOff = false;
    float lastStuntMoney = 0.0f;
    Ref<Slider> SpeedSlider;
    Ref<Image> SpeedSliderFill;
    float minValue = 25.5f;
    float maxValue = 125.0f;
    Gradient gradient;
    float speedFactor = 10.0f;
    Ref<Text> KmhTxt;
    float _m = 0.0f;
    int32_t diamondToGive = 0;
    int32_t totalDiamond = 0;
    bool forceCancle = false;
    bool noStunt = false;
    Ref<AudioSource> ComboSound;
    Ref<AudioSource> DriftFinishSound;

    // On-screen controls, forwarded to the driven car.
    void OnPadle(bool Index);
    void OnBrake(bool Index);
    void OnHandBrake(bool Index);
    void OnBoost(bool Index);
    void OnSteerLeft(bool Index);
    void OnSteerRight(bool Index);
    /// The steering keys, which steer through the car's own key path.
    void OnKeySteerLeft(bool held);
    void OnKeySteerRight(bool held);
    /// A gamepad stick, -1..1, through the same path.
    void OnPadSteer(float value);

    void PauseGame();
    void ResumeGame();
    void CancleBag();
    // Advert rewards of the result panels.
    void GetMoneyBag2x();
    void GetMoneyBag1x();
    void GetMoneyBag2xSpacial(GameObject& obj);
    void GetMoneyBag1xSpacial(GameObject& obj);
    void OnRetrySucsess();
    void Money2x();
    void Money1x();

    /// The first car of `AllCar` whose object is active, or null.
    CarSystem* GetCar() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FindSceneParts();
    void DriftStep();
    void StartTick();
    Routine EarningTick(float wait);
    void UpdateCombo();
    void UpdateTexts();
    Routine CancelWatcher();
    void EndDrift();
    void StuntStep();
    void AccumulateStunt();
    void PayStunt();
    void Speedometer();
    bool RunEnded() const;
    /// Shows an advert and runs `reward` when it was watched to the end.
    void WithAdvert(std::function<void()> reward);

    /// The turn since take-off that the last airborne frame saw, degrees.
    float lastTurned_ = 0.0f;
};
