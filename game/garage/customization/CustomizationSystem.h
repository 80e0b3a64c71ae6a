#pragma once
// A car's look: owns the car's item families and brings its stored look back. In the garage a
// full load wires the item buttons and marks; in a level only the stored items go on the car.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "game/garage/customization/CarBumper.h"
#include "game/garage/customization/CarLicence.h"
#include "game/garage/customization/CarPaint.h"
#include "game/garage/customization/CarSide.h"
#include "game/garage/customization/CarSpoiler.h"
#include "game/garage/customization/CarWheels.h"
#include "game/garage/customization/StripPaint.h"

class Diamond;
class Money;

class CustomizationSystem : public Behaviour {
public:
    bool MainMenu = false;
    ::CarPaint CarPaint;
    ::CarSide CarSide;
    CarBumper FCarBumper;
    CarBumper RCarBumper;
    ::CarSpoiler CarSpoiler;
    ::CarWheels CarWheels;
    ::CarLicence CarLicence;
    ::StripPaint StripPaint;
    Ref<Money> money;
    Ref<Diamond> diamond;
    std::string carNo = "car #1";
    std::vector<Ref<Button>> forceLoadBtns;
    Ref<GameObject> PlayButton;
    Ref<GameObject> UI;
    Ref<GameObject> BarUI;
    Ref<GameObject> UIBtn;
    Ref<GameObject> BarUIBtn;
    Ref<GameObject> BarUIUIBtn;
    bool haveCalled = false;
    Ref<AudioSource> CashSound;
    Ref<AudioSource> BtnSound;

    /// Runs once, whether the engine or the play panel calls it first.
    void Start() override;

    void OnCustomIzation();
    void OffCustomIzation();
    /// Layout 0, 1 or 2 of the customization panel, stored under "toggle_UI"; others do nothing.
    void ToggleUI(int toggle);

    void ChangeColor(const std::string& name);
    void BuyColor(const std::string& name);
    void ChnageSide(const std::string& name);
    void BuySide(const std::string& name);
    void ChnageFBumperSide(const std::string& name);
    void BuyFBumper(const std::string& name);

private:
    void Load();
    void LoadNoInit();
    void QuickLoad();
    bool ApplyLayout(int toggle);
};
