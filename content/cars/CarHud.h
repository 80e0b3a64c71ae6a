#pragma once
// The car's part of the HUD: the health text and bar and the boost bar, top left, and how they
// are wired into a car.
#include "engine/core/Object.h"

class CarSystem;
class Image;
class Slider;
class Text;
class UiNode;

struct CarHud {
    Ref<Text> healthText;
    Ref<Slider> healthBar;
    Ref<Image> healthFill;
    Ref<Image> boostFill;
};

CarHud BuildCarHud(UiNode& canvas);
void WireCarHud(CarSystem& car, const CarHud& hud);
