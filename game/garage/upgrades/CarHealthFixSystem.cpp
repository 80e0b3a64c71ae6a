/*
 * Prices a repair from the missing health, starts it through the coordinator and restores full
 * health when the coordinator's countdown ends it. InitializeFixingKey must come before the stored
 * running flag is read, and Initialize before the buttons or prices are used, since it sets the
 * coordinator pointer they go through. SetUpFixing fills in the cost and time that OnFixBtn then
 * charges and hands over. While a repair runs, this class leaves the health value alone;
 * ChnageSlider moves just the display.
 */
#include "game/garage/upgrades/CarHealthFixSystem.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"
#include "game/garage/upgrades/GemUsageSystem.h"
#include "game/garage/upgrades/UpgradeTexts.h"

void CarHealthFixSystem::InitializeFixingKey(CarUpgradeSystem& system) {
    carKey_ = system.carKey;
    fixingKey += carKey_;
    wasFixingKey += carKey_;
}

void CarHealthFixSystem::Initialize(CarUpgradeSystem& system) {
    carUpgradeSystem = &system;
    // A car without a stored value counts as undamaged. A stored value outside 0 to 100 is pulled
    // into range, so the missing health cannot turn negative in SetUpFixing.
    health = Mathf::Clamp(Prefs::GetFloat(healthSaveKey, 100.0f), 0.0f, 100.0f);
    InitializeBtns();
    DisplayUI();
    SetUpFixing();
}

void CarHealthFixSystem::InitializeBtns() {
    if (FixBtn) FixBtn->onClick.AddListener([this] { OnFixBtn(); });
    if (GemBtn) GemBtn->onClick.AddListener([this] { OnGemBtnClick(); });
}

void CarHealthFixSystem::ShowHealth(float value) {
    const Color colour = health_gradient.Evaluate(Mathf::Clamp01(value / 100.0f));
    for (const Ref<Slider>& slider : {HealthSlider, HealthSlider2}) {
        if (!slider) continue;
        slider->SetValueWithoutNotify(value);
        if (slider->fillImage) slider->fillImage->color = colour;
    }
}

void CarHealthFixSystem::DisplayUI() {
    ShowHealth(health);
    const std::string percent = std::to_string(static_cast<int>(std::round(health))) + "%";
    for (const Ref<Text>& label : {PercentageTxt, PercentageTxt2})
        if (label) label->text = percent;
}

void CarHealthFixSystem::SetUpFixing() {
    // Whole money units, rounded down: at 73 health and the default 1.5 per percent, 27 * 1.5 =
    // 40.5 becomes 40.
    fixing_cost = std::trunc((100.0f - health) * perPercentCost);
    if (CostTxt) {
        CostTxt->text = "Cost: $" + Format::N0(static_cast<double>(fixing_cost));
        CostTxt->color = fixing_cost <= static_cast<float>(carUpgradeSystem->moneyAmount())
                             ? carUpgradeSystem->GreenColor
                             : carUpgradeSystem->ShortageColor;
    }
    timeRequired = (100.0f - health) * perPercentTime;
    if (TimeTxt) TimeTxt->text = UpgradeTexts::DurationEstimate(timeRequired);
}

void CarHealthFixSystem::SetUpGem() {
    gemAmountRequired = GemUsageSystem::ConvertTimeToAmount(static_cast<int>(timeRequired));
    if (gemTxt) gemTxt->text = Format::N0(gemAmountRequired);
}

// Prices what is left of the wait, whereas SetUpGem prices the full repair before it starts.
void CarHealthFixSystem::SetUpGemGloble() {
    gemAmountRequired = GemUsageSystem::ConvertTimeToAmount(carUpgradeSystem->remainingMinutesCar);
    if (!gemTxt) return;
    gemTxt->text = Format::N0(gemAmountRequired);
    gemTxt->color = carUpgradeSystem->diamondAmount() < gemAmountRequired ? carUpgradeSystem->ShortageColor
                                                                          : carUpgradeSystem->DefaultColor;
}

void CarHealthFixSystem::OnFixBtn() {
    if (!carUpgradeSystem->gateOpen()) {
        Debug::LogWarning("Online time not available yet!");
        return;
    }
    // A running repair is not charged again: health only changes when it completes.
    if (fixing || health >= 100.0f || fixing_cost > static_cast<float>(carUpgradeSystem->moneyAmount())) {
        carUpgradeSystem->Play(carUpgradeSystem->BtnSound);
        return;
    }
    // The started repair and its price go to the file together; the flush of its end instant
    // follows them.
    Prefs::Batch purchase;
    // A placeholder until StartFixingCar has set the remaining minutes and called SetUpGemGloble.
    if (gemTxt) gemTxt->text = "---";
    carUpgradeSystem->StartFixingCar(static_cast<int>(timeRequired));
    carUpgradeSystem->DecMoneyBy(static_cast<int>(fixing_cost));
    ShowGemButton(true);
    carUpgradeSystem->Play(carUpgradeSystem->CashSound);
}

void CarHealthFixSystem::OnGemBtnClick() {
    carUpgradeSystem->OfferGemSkip(*this);
}

// The countdown calls this through FinishWork while `fixing` is still true and clears the flag
// afterwards. With health at 100, SetUpFixing arrives at a cost and time of 0.
void CarHealthFixSystem::OnFixingComplete() {
    health = 100.0f;
    Prefs::SetFloat(healthSaveKey, health);
    DisplayUI();
    SetUpFixing();
    ShowGemButton(false);
    carUpgradeSystem->OnComplete();
}

void CarHealthFixSystem::ChnageSlider(float v) {
    ShowHealth(v);
    for (auto [slider, label] :
         {std::pair{HealthSlider, PercentageTxt}, std::pair{HealthSlider2, PercentageTxt2}})
        if (slider && label) label->text = Format::General(slider->value()) + "%";
}

std::string CarHealthFixSystem::EndTimeKey() const {
    // fixingKey already ends in the car key, so the key occurs twice, as in
    // "UpgradeEndTime_car_fixing_key_car #1 t_car #1 t". Changing the format would orphan the end
    // times already stored.
    return "UpgradeEndTime" + fixingKey + carKey_;
}

void CarHealthFixSystem::ShowLoading(bool shown) {
    if (LoadingUI) LoadingUI->SetActive(shown);
}

void CarHealthFixSystem::ShowGemButton(bool shown) {
    if (GemBtn) GemBtn->gameObject().SetActive(shown);
}

void CarHealthFixSystem::ShowTimeLeft(const std::string& text) {
    if (TimeTxt) TimeTxt->text = text;
}
