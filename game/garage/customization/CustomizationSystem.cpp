/*
 * Builds a car's look at start and then serves the panel's layout and item calls. Start picks one
 * of two paths: the garage initializes and fully loads each family, a level initializes them and
 * only shows the stored items. Initialization always precedes loading, because it gives a family
 * its coordinator and car key. After that, the garage's reload buttons repeat only the loading
 * half.
 */
#include "game/garage/customization/CustomizationSystem.h"

#include "engine/prefs/Prefs.h"

namespace {
constexpr const char* kLayoutKey = "toggle_UI";
}

void CustomizationSystem::Start() {
    // A second pass would add the click listeners again, and one click would then select or buy
    // twice.
    if (haveCalled) return;
    if (MainMenu) {
        Load();
        // The wrapper keeps a button that outlives this object from calling into it.
        for (const Ref<Button>& button : forceLoadBtns)
            if (button)
                button->onClick.AddListener(FamilyServices::WhileAlive(*this, [this] { LoadNoInit(); }));
    } else {
        QuickLoad();
    }
    haveCalled = true;
}

// The spoiler loads before the strip paint initializes: its roof-top warning reads the spoiler's
// owned flags.
void CustomizationSystem::Load() {
    CarPaint.Initialize(*this);
    CarPaint.LoadColor();
    CarSide.Initialize(*this);
    CarSide.LoadSide();
    // The suffix must differ from the rear's, or both ends would store their selection under one
    // key.
    FCarBumper.Initialize(*this, "_f");
    FCarBumper.LoadBumper();
    RCarBumper.Initialize(*this, "_r");
    RCarBumper.LoadBumper();
    CarSpoiler.Initialize(*this);
    CarSpoiler.LoadSpoiler();
    CarWheels.Initialize(*this);
    CarWheels.LoadWheel();
    CarLicence.Initialize(*this);
    CarLicence.LoadLicence();
    // A disabled strip paint is neither initialized nor loaded, so the later reload has to make
    // the same check.
    if (StripPaint.enabled) {
        StripPaint.Initialize(*this);
        StripPaint.LoadColor();
    }
    FamilyServices::ShowPlayButton(*this, true);
}

// Returns to the stored look, dropping previews of items not owned. Families are not initialized
// again, which would double their button listeners.
void CustomizationSystem::LoadNoInit() {
    CarPaint.LoadColor();
    CarSide.LoadSide();
    FCarBumper.LoadBumper();
    RCarBumper.LoadBumper();
    CarSpoiler.LoadSpoiler();
    CarWheels.LoadWheel();
    CarLicence.LoadLicence();
    if (StripPaint.enabled) StripPaint.LoadColor();
    // Previewing an item that is not owned hides the play button; with owned items back on the car
    // it may show again.
    FamilyServices::ShowPlayButton(*this, true);
}

// Initialization still has to run here for the car key, but outside the garage it stops before
// wiring buttons or marks.
void CustomizationSystem::QuickLoad() {
    CarPaint.Initialize(*this);
    CarPaint.QuickLoadColor();
    CarSide.Initialize(*this);
    CarSide.QuickLoadSides();
    FCarBumper.Initialize(*this, "_f");
    FCarBumper.QuickLoadBumper();
    RCarBumper.Initialize(*this, "_r");
    RCarBumper.QuickLoadBumper();
    CarSpoiler.Initialize(*this);
    CarSpoiler.QuickLoadSpoiler();
    CarWheels.Initialize(*this);
    CarWheels.QuickLoadWheels();
    CarLicence.Initialize(*this);
    CarLicence.QuickLoadLicence();
    if (StripPaint.enabled) {
        StripPaint.Initialize(*this);
        StripPaint.QuickLoadColor();
    }
}

// Applies the stored layout without writing it back; with nothing stored, layout 0 is used.
void CustomizationSystem::OnCustomIzation() {
    ApplyLayout(Prefs::GetInt(kLayoutKey, 0));
}

void CustomizationSystem::OffCustomIzation() {
    for (const Ref<GameObject>* part : {&BarUI, &UI, &UIBtn, &BarUIBtn, &BarUIUIBtn})
        FamilyServices::SetActive(*part, false);
}

// Only an accepted layout is stored, so a bad argument cannot replace the last good one.
void CustomizationSystem::ToggleUI(int toggle) {
    if (ApplyLayout(toggle)) Prefs::SetInt(kLayoutKey, toggle);
}

// Returns false and touches nothing when the value is outside 0 to 2. Layout 0 shows UI alone, 1
// shows BarUI alone and 2 shows both, each with its own button object: for 2, BarUI, UI and
// BarUIUIBtn are on while UIBtn and BarUIBtn are off.
bool CustomizationSystem::ApplyLayout(int toggle) {
    if (toggle < 0 || toggle > 2) return false;
    FamilyServices::SetActive(BarUI, toggle != 0);
    FamilyServices::SetActive(UI, toggle != 1);
    FamilyServices::SetActive(UIBtn, toggle == 0);
    FamilyServices::SetActive(BarUIBtn, toggle == 1);
    FamilyServices::SetActive(BarUIUIBtn, toggle == 2);
    return true;
}

void CustomizationSystem::ChangeColor(const std::string& name) {
    CarPaint.ChnageColor(name);
}

void CustomizationSystem::BuyColor(const std::string& name) {
    CarPaint.BuyColor(name);
}

void CustomizationSystem::ChnageSide(const std::string& name) {
    CarSide.ChnageSide(name);
}

void CustomizationSystem::BuySide(const std::string& name) {
    CarSide.BuySide(name);
}

void CustomizationSystem::ChnageFBumperSide(const std::string& name) {
    FCarBumper.ChnageBumper(name);
}

void CustomizationSystem::BuyFBumper(const std::string& name) {
    FCarBumper.BuyBumper(name);
}
