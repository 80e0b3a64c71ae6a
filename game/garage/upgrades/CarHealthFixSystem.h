#pragma once
// The repair: brings the car's stored health back to 100 for money paid up front and a wait
// that grows with the missing percentage; a running repair can be skipped for diamonds.
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Curves.h"
#include "game/garage/upgrades/TimedWork.h"

class Button;
class CarUpgradeSystem;
class GameObject;
class Slider;
class Text;

class CarHealthFixSystem : public TimedWork {
public:
    Ref<Button> FixBtn;
    /// Colour of the health bars at health / 100.
    Gradient health_gradient;
    /// Its fill image takes the gradient's colour.
    Ref<Slider> HealthSlider;
    Ref<Text> PercentageTxt;
    Ref<Slider> HealthSlider2;
    Ref<Text> PercentageTxt2;
    Ref<Text> TimeTxt;
    Ref<Text> CostTxt;
    Ref<GameObject> LoadingUI;
    Ref<Button> GemBtn;
    Ref<Text> gemTxt;
    int gemAmountRequired = 0;
    float perPercentCost = 1.5f;
    float perPercentTime = 1.0f;
    /// The car's health key; the same string as its CrashSystem's, not extended.
    std::string healthSaveKey = "-car1_-health";
    std::string fixingKey = "_car_fixing_key";
    std::string wasFixingKey = "_was_fixing_car";
    Ref<CarUpgradeSystem> carUpgradeSystem;
    float health = 100.0f;
    float fixing_cost = 0.0f;
    float timeRequired = 0.0f;
    bool fixing = false;

    /// Appends the car key to both keys; once per scene.
    void InitializeFixingKey(CarUpgradeSystem& system);
    /// Garage only: loads the health, wires the buttons, fills the panel.
    void Initialize(CarUpgradeSystem& system);
    void DisplayUI();
    /// Price and duration from the missing health.
    void SetUpFixing();
    void SetUpGem();
    void SetUpGemGloble() override;
    /// The progress display: both bars and texts show `v` percent.
    void ChnageSlider(float v);
    /// The repair's time is up: full health.
    void OnFixingComplete();

    std::string EndTimeKey() const override;
    const std::string& RunningFlagKey() const override { return wasFixingKey; }
    bool IsRunning() const override { return fixing; }
    void SetRunning(bool running) override { fixing = running; }
    void ShowLoading(bool shown) override;
    void ShowGemButton(bool shown) override;
    void ShowTimeLeft(const std::string& text) override;
    void FinishWork() override { OnFixingComplete(); }

private:
    void InitializeBtns();
    void OnFixBtn();
    void OnGemBtnClick();
    void ShowHealth(float value);

    std::string carKey_;
};
