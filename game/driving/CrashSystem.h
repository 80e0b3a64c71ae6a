#pragma once
// The car's health: loaded from the stored settings, lowered by every hard hit, shown as a text,
// a bar and a colour. A wrecked car ends the run, unless the scene forgives the first wrecks.
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Curves.h"

class CarSystem;
class GameObject;
class Image;
class Slider;
class Text;

class CrashSystem {
public:
    Ref<Text> HealthTxt;
    Ref<Slider> HealthSlider;
    Ref<Image> fill;
    /// From full health (position 0) to wrecked (position 1).
    Gradient gradient;
    float damageFactor = 7.0f;
    float health = 0.0f;
    std::string saveKey = "-car1_-health";
    /// Set only in scenes that forgive a wreck while the second level is still locked.
    Ref<GameObject> RevivePanel;
    /// The level progress's unlock flag of the second level: 1 once the first level is won.
    std::string levelTwoUnlockKey = "Level 2 Unlocked";
    Ref<CarSystem> car;

    void Init(CarSystem& owner);
    void LoadHealth();
    void Damage(float v);
    void Display();
    void DisplayColor();
    /// The revive panel's button: the game goes on after a forgiven wreck.
    void Revive();

private:
    void EndRun();
};
