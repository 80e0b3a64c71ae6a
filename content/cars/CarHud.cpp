/*
 * Builds the car's status panel and hands back references to the parts that change during a drive.
 * BuildCarHud comes first; WireCarHud then copies those references into a CarSystem and its
 * CrashSystem, and creates nothing itself. The values set here, full health and no boost, show
 * until something writes new ones.
 */
#include "content/cars/CarHud.h"

#include "content/kit/UiBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/driving/CarSystem.h"

namespace {
const Color kPanel(0.05f, 0.08f, 0.12f, 0.6f);

// A rounded bar with a left-to-right fill; returns the fill.
Image& Bar(UiNode& parent, const char* name, Vector2 position, Color colour) {
    UiNode back = parent.Child(name).At({0, 1}, position, {260, 18}, {0, 1});
    back.Box(Color(1, 1, 1, 0.18f), 9.0f).raycastTarget = false;
    Image& fill = back.Child("Fill").Fill().Box(colour, 9.0f);
    fill.fillMethod = FillMethod::Horizontal;
    fill.raycastTarget = false;
    return fill;
}
}  // namespace

CarHud BuildCarHud(UiNode& canvas) {
    // Labels in the first 90 units, bars after them.
    UiNode panel = canvas.Child("Car Status").At({0, 1}, {20, -20}, {380, 96}, {0, 1});
    panel.Box(kPanel, 14.0f).raycastTarget = false;
    CarHud hud;
    hud.healthText = &panel.Child("Health Text")
                          .At({0, 1}, {16, -8}, {80, 36}, {0, 1})
                          .Label("100%", 24, Color::white, TextAnchor::MiddleLeft, true);
    // From x = 104 the bar runs 260 units to 364, which leaves the same margin of 16 as on the
    // left of the 380 wide panel.
    Image& health = Bar(panel, "Health Bar", {104, -18}, Color::Hex(0x3ccf5a));
    // The slider goes on the bar's back, the parent of the fill that Bar returns. It shows health
    // on a scale of 0 to 100 and takes no input.
    Slider& slider = health.transform().parent()->gameObject().AddComponent<Slider>();
    slider.minValue = 0.0f;
    slider.maxValue = 100.0f;
    slider.interactable = false;
    slider.fillImage = &health;
    slider.SetValueWithoutNotify(100.0f);
    hud.healthBar = &slider;
    hud.healthFill = &health;
    panel.Child("Boost Label")
        .At({0, 1}, {16, -52}, {80, 36}, {0, 1})
        .Label("BOOST", 20, Color::Hex(0x8fd8ff), TextAnchor::MiddleLeft, true);
    Image& boost = Bar(panel, "Boost Bar", {104, -62}, Color::Hex(0x39b8ff));
    boost.fillAmount = 0.0f;
    hud.boostFill = &boost;
    return hud;
}

void WireCarHud(CarSystem& car, const CarHud& hud) {
    car.CrashSystem.HealthTxt = hud.healthText;
    car.CrashSystem.HealthSlider = hud.healthBar;
    car.CrashSystem.fill = hud.healthFill;
    car.boostFill = hud.boostFill;
}
