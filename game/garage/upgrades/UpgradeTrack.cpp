/*
 * Runs one upgrade track from stored settings to panel and back. InitializeUpgradeKey must come
 * first, as it completes the keys and loads the levels; Initialize then wires the buttons and
 * fills the panel. A purchase passes from OnUpgrade to the coordinator, which handles the job
 * through the TimedWork methods, and FinishWork leads to CompleteUpgrade. The highest level
 * reached limits which level the player may select, and both numbers are saved as they change.
 */
#include "game/garage/upgrades/UpgradeTrack.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "game/garage/upgrades/CarUpgradeSystem.h"
#include "game/garage/upgrades/GemUsageSystem.h"
#include "game/garage/upgrades/UpgradeTexts.h"

namespace {
void SetSlider(const Ref<Slider>& slider, int value) {
    if (slider) slider->SetValueWithoutNotify(static_cast<float>(value));
}
void SetText(const Ref<Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

UpgradeTrack::UpgradeTrack(std::string lastLvKey, std::string maxLvKey, std::string upgradingKeyBase,
                           std::string wasUpgradingKeyBase, std::string upgradingLabel)
    : lastLvSaveKey(std::move(lastLvKey)),
      maxLvSaveKey(std::move(maxLvKey)),
      upgradingKey(std::move(upgradingKeyBase)),
      wasUpgradingKey(std::move(wasUpgradingKeyBase)),
      upgradingLabel_(std::move(upgradingLabel)) {}

// The car key is appended in place, so a second call on the same track would build different keys
// and miss the saved levels.
void UpgradeTrack::InitializeUpgradeKey(CarUpgradeSystem& system) {
    carKey_ = system.carKey;
    upgradingKey += carKey_;
    lastLvSaveKey += carKey_;
    maxLvSaveKey += carKey_;
    wasUpgradingKey = flagUnderCarKey ? carKey_ : wasUpgradingKey + carKey_;
    // A stored number outside the table (edited or damaged settings) is brought back into it.
    const int top = std::min(kTopLevel, levelCount());
    // With a five-record table, a stored 9 becomes 5 and a stored 0 becomes 1. The inner max keeps
    // the upper bound at 1 or more for an empty table, since std::clamp needs its bounds in order.
    maxAvalableLv = std::clamp(Prefs::GetInt(maxLvSaveKey, 1), 1, std::max(top, 1));
    // Loaded after the highest level, which is its upper bound; the min keeps the lower bound from
    // exceeding it.
    lvCount = std::clamp(Prefs::GetInt(lastLvSaveKey, 1), std::min(minLv, maxAvalableLv), maxAvalableLv);
}

void UpgradeTrack::Initialize(CarUpgradeSystem& system) {
    // Set before the buttons are wired, because their handlers use it without a null test. Each
    // call adds listeners, so a repeated call would make one press act twice.
    carUpgradeSystem = &system;
    GetNewLvData();
    if (PlasBtn) PlasBtn->onClick.AddListener([this] { OnPlasBtn(); });
    if (MinazBtn) MinazBtn->onClick.AddListener([this] { OnMinazBtn(); });
    if (UpgradeBtn) UpgradeBtn->onClick.AddListener([this] { OnUpgrade(); });
    if (GemBtn) GemBtn->onClick.AddListener([this] { OnGemBtnClick(); });
    UpdateDisplay();
    UpdateUpgradeDisplay();
}

void UpgradeTrack::GetNewLvData() {
    // When the table lacks the level, the effect values and damage keep what they held before.
    if (levelCount() < lvCount) {
        Debug::LogError(fmt::format("Upgrade table {} has no level {}", lastLvSaveKey, lvCount));
        return;
    }
    // Levels count from 1 and records from 0, so level 3 reads record 2.
    CopyEffects(lvCount - 1);
    damage = Level(lvCount - 1).damage;
}

void UpgradeTrack::UpdateDisplay() {
    SetSlider(LvDisplaySlider, lvCount);
    SetSlider(DamageSlider, lvCount);
    SetSlider(FadeSlider, maxAvalableLv);
    SetSlider(FadeDamageSlider, maxAvalableLv);
    SetText(lvCountTxt, std::to_string(lvCount));
    SetText(powerTxt, PowerText());
    UpdateExtraUI();
}

void UpgradeTrack::UpdateExtraUI() {
    SetSlider(ExtraSlider, lvCount);
    SetSlider(ExtraFadeSlider, maxAvalableLv);
    SetSlider(ExtraDamageSlider, lvCount);
    SetSlider(ExtraDamageFadeSlider, maxAvalableLv);
    SetText(ExtraPowerTxt, PowerText());
}

void UpgradeTrack::UpdateUpgradeDisplay() {
    // Leaves before NextLevel, since no record follows the top level; the cost and time texts stay
    // as they were.
    if (maxAvalableLv >= kTopLevel) {
        Show(Maxed, true);
        return;
    }
    // The highest level doubles as the index of the record after it: at level 3, index 3 is the
    // record of level 4.
    const UpgradeLevel& next = NextLevel();
    SetText(upgradeCostTxt, fmt::format("Cost: ${}", next.cost));
    if (upgradeCostTxt && carUpgradeSystem)
        upgradeCostTxt->color = carUpgradeSystem->moneyAmount() < next.cost ? carUpgradeSystem->ShortageColor
                                                                            : carUpgradeSystem->GreenColor;
    SetText(upgradeQuoteTxt, fmt::format("Upgrade to lv.{}", maxAvalableLv + 1));
    SetText(upgradeTimeTxt, UpgradeTexts::DurationEstimate(next.UpgradeTime));
}

void UpgradeTrack::SetLevelLabel(const std::string& text) {
    // The label is looked up as the button's first child, so a button without children is left
    // alone.
    if (!UpgradeBtn || UpgradeBtn->gameObject().childCount() == 0) return;
    if (auto* label = UpgradeBtn->gameObject().GetChild(0)->GetComponent<Text>()) label->text = text;
}

void UpgradeTrack::UpgradingPanel() {
    SetLevelLabel(upgradingLabel_);
}

void UpgradeTrack::ShowGemPrice(int minutes) {
    gemAmountRequired = GemUsageSystem::ConvertTimeToAmount(minutes);
    SetText(gemTxt, Format::N0(gemAmountRequired));
}

void UpgradeTrack::SetUpGem() {
    // At the top level there is no next record and no price to show.
    if (maxAvalableLv >= kTopLevel) return;
    ShowGemPrice(static_cast<int>(NextLevel().UpgradeTime));
}

void UpgradeTrack::SetUpGemGloble() {
    // Prices the time still left on the running job, whereas SetUpGem prices the full duration
    // before a start.
    ShowGemPrice(carUpgradeSystem->RemainingMinutesOf(*this));
    if (gemTxt)
        gemTxt->color = carUpgradeSystem->diamondAmount() < gemAmountRequired
                            ? carUpgradeSystem->ShortageColor
                            : carUpgradeSystem->DefaultColor;
}

void UpgradeTrack::OnUpgrade() {
    if (!carUpgradeSystem->gateOpen()) {
        Debug::LogWarning("Online time not available yet!");
        return;
    }
    // The top-level test comes first so that NextLevel is not read there. A refused press changes
    // neither money nor levels and just plays the button sound.
    if (maxAvalableLv >= kTopLevel || upgrading || carUpgradeSystem->moneyAmount() < NextLevel().cost) {
        carUpgradeSystem->Play(carUpgradeSystem->BtnSound);
        return;
    }
    // Read before the start, so the amount charged is the price just checked, even if starting the
    // job were to change the level.
    const int cost = NextLevel().cost;
    // The started upgrade and its price go to the file together; the flush of its end instant
    // follows them.
    Prefs::Batch purchase;
    // Cleared before the start, so a price written by the coordinator during it is not
    // overwritten.
    SetText(gemTxt, "---");
    // The cast drops any fraction of a minute: 5.5 starts a job of 5 minutes.
    StartOnCoordinator(static_cast<int>(NextLevel().UpgradeTime));
    UpgradingPanel();
    carUpgradeSystem->DecMoneyBy(cost);
    ShowGemButton(true);
    carUpgradeSystem->Play(carUpgradeSystem->CashSound);
}

void UpgradeTrack::OnPlasBtn() {
    // Selection stops at the highest level reached; going beyond it takes an upgrade.
    if (lvCount < maxAvalableLv) IncLevel();
}

void UpgradeTrack::OnMinazBtn() {
    if (minLv < lvCount) DecLevel();
}

void UpgradeTrack::IncLevel() {
    ++lvCount;
    // Must follow the change of lvCount, because the effect values are copied from the level it
    // names.
    GetNewLvData();
    Prefs::SetInt(lastLvSaveKey, lvCount);
    UpdateDisplay();
}

void UpgradeTrack::DecLevel() {
    --lvCount;
    GetNewLvData();
    Prefs::SetInt(lastLvSaveKey, lvCount);
    UpdateDisplay();
}

void UpgradeTrack::OnGemBtnClick() {
    carUpgradeSystem->OfferGemSkip(*this);
}

void UpgradeTrack::CompleteUpgrade() {
    // Counts up from the stored highest level, not from the selected one: with 4 reached and 2
    // selected, the result is 5, and it becomes the selection too. The limit below keeps a stored
    // 7 at 7.
    const int n = Prefs::GetInt(maxLvSaveKey, 1) + 1;
    maxAvalableLv = lvCount = std::min(n, std::min(kTopLevel, levelCount()));
    GetNewLvData();
    Prefs::SetInt(lastLvSaveKey, lvCount);
    Prefs::SetInt(maxLvSaveKey, maxAvalableLv);
    UpdateDisplay();
    UpdateUpgradeDisplay();
    SetLevelLabel("Upgrade");
    ShowGemButton(false);
    // Comes last, so the coordinator is told once the new level is in the fields, the settings and
    // the panel.
    carUpgradeSystem->OnComplete();
}

std::string UpgradeTrack::EndTimeKey() const {
    // The car key appears twice, as upgradingKey already ends with it. For a car key "A" the
    // engine's key is "UpgradeEndTime_is_upgrading_engineAA"; changing this form would lose the
    // end times of running jobs.
    return "UpgradeEndTime" + upgradingKey + carKey_;
}

void UpgradeTrack::ShowLoading(bool shown) {
    Show(LoadingPanelUI, shown);
}

void UpgradeTrack::ShowGemButton(bool shown) {
    if (GemBtn) GemBtn->gameObject().SetActive(shown);
}

void UpgradeTrack::ShowTimeLeft(const std::string& text) {
    SetText(upgradeTimeTxt, text);
}
