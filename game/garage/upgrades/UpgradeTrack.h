#pragma once
// What the four upgrade tracks share: seven levels, the highest reached and the selected one in
// the stored settings, the track's garage panel, the timed upgrade to the next level and its
// diamond skip. Each track supplies its level table, effect values and coordinator fields.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/garage/upgrades/TimedWork.h"

class Button;
class CarUpgradeSystem;
class GameObject;
class Slider;
class Text;

/// The fields every level record has; record i describes level i + 1.
struct UpgradeLevel {
    std::string lvName = "Lv N/A";
    int cost = 0;
    float damage = 0.0f;
    /// Minutes of the upgrade that reaches this level.
    float UpgradeTime = 5.0f;
};

class UpgradeTrack : public TimedWork {
public:
    static constexpr int kTopLevel = 7;

    int lvCount = 1;
    int minLv = 1;
    int maxAvalableLv = 1;
    Ref<Slider> LvDisplaySlider;
    Ref<Slider> FadeSlider;
    Ref<Slider> DamageSlider;
    Ref<Slider> FadeDamageSlider;
    Ref<Text> upgradeCostTxt;
    Ref<Text> upgradeTimeTxt;
    Ref<Text> upgradeQuoteTxt;
    Ref<Text> powerTxt;
    Ref<Text> lvCountTxt;
    /// Its first child carries the button's label.
    Ref<Button> UpgradeBtn;
    Ref<GameObject> Maxed;
    Ref<Button> PlasBtn;
    Ref<Button> MinazBtn;
    Ref<GameObject> LoadingPanelUI;
    Ref<Button> GemBtn;
    Ref<Text> gemTxt;
    int gemAmountRequired = 0;
    std::string lastLvSaveKey;
    std::string maxLvSaveKey;
    std::string upgradingKey;
    std::string wasUpgradingKey;
    Ref<CarUpgradeSystem> carUpgradeSystem;
    bool upgrading = false;
    Ref<Slider> ExtraSlider;
    Ref<Slider> ExtraFadeSlider;
    Ref<Slider> ExtraDamageSlider;
    Ref<Slider> ExtraDamageFadeSlider;
    Ref<Text> ExtraPowerTxt;
    float damage = 0.0f;

    /// Appends the car key to the four keys and loads both level numbers; once per scene.
    void InitializeUpgradeKey(CarUpgradeSystem& system);
    /// Garage only: wires the buttons and fills the panel.
    void Initialize(CarUpgradeSystem& system);
    /// Copies the selected level's effect values and damage into the track.
    void GetNewLvData();
    void UpdateDisplay();
    /// The next upgrade's price, target level and duration, or the top-level mark.
    void UpdateUpgradeDisplay();
    void UpgradingPanel();
    /// The skip price from the next level's full duration (nothing at the top level).
    void SetUpGem();
    void SetUpGemGloble() override;

    std::string EndTimeKey() const override;
    const std::string& RunningFlagKey() const override { return wasUpgradingKey; }
    bool IsRunning() const override { return upgrading; }
    void SetRunning(bool running) override { upgrading = running; }
    void ShowLoading(bool shown) override;
    void ShowGemButton(bool shown) override;
    void ShowTimeLeft(const std::string& text) override;

protected:
    UpgradeTrack(std::string lastLvKey, std::string maxLvKey, std::string upgradingKeyBase,
                 std::string wasUpgradingKeyBase, std::string upgradingLabel);

    virtual int levelCount() const = 0;
    virtual const UpgradeLevel& Level(int index) const = 0;
    /// Copies the effect values of record `index` into the track's fields.
    virtual void CopyEffects(int index) = 0;
    virtual std::string PowerText() const = 0;
    virtual void StartOnCoordinator(int minutes) = 0;
    /// The highest level becomes the next one, and is selected.
    void CompleteUpgrade();
    /// The running flag's key is the car key alone (the transmission's, as saved games hold it).
    bool flagUnderCarKey = false;
    /// The car key that InitializeUpgradeKey appended.
    const std::string& carKey() const { return carKey_; }

private:
    void OnUpgrade();
    void OnPlasBtn();
    void OnMinazBtn();
    void OnGemBtnClick();
    void IncLevel();
    void DecLevel();
    void UpdateExtraUI();
    void SetLevelLabel(const std::string& text);
    void ShowGemPrice(int minutes);
    const UpgradeLevel& NextLevel() const { return Level(maxAvalableLv); }

    std::string upgradingLabel_;
    std::string carKey_;
};
