#pragma once
// The HUD of a level run: wallets with their pop-up, the drift, combo, diamond and stunt labels,
// the speed gauge, the star bar, health and boost, the idle warning, the checkpoint money
// texts, the money-bag badge, the pause button and the three control panels. It only builds
// the widgets; the scene wires them to the components.
#include "engine/math/Curves.h"

class Animator;
class Button;
class GameObject;
class Image;
class OnScreenButton;
class Scene;
class Slider;
class Text;

struct RunHud {
    Text* money = nullptr;
    Animator* moneyAnim = nullptr;
    Text* diamonds = nullptr;
    Animator* diamondAnim = nullptr;
    /// The wallets' "collected" pop-up; carries its own animator.
    Text* popUp = nullptr;

    Text* earning = nullptr;
    Text* combo = nullptr;
    Text* driftDiamonds = nullptr;
    /// Carries an animator with the flag "Stunt".
    Text* stunt = nullptr;

    Image* gaugeFill = nullptr;
    Gradient gaugeGradient;
    Text* kmh = nullptr;

    Slider* stars = nullptr;
    /// The level's name, and a bar of how far along the track the car is.
    Text* levelName = nullptr;
    Image* progressFill = nullptr;
    Text* health = nullptr;
    Slider* healthBar = nullptr;
    Image* healthFill = nullptr;
    Image* boostFill = nullptr;
    GameObject* idleWarning = nullptr;
    /// The start count, large in the middle; hidden until the count begins.
    Text* startCount = nullptr;
    Text* incMoney = nullptr;
    Text* decMoney = nullptr;
    /// Its count label is child 0's child 0's child 0.
    GameObject* bagBadge = nullptr;
    Button* pause = nullptr;

    /// The parent of every on-screen driving control; hidden while keys or a gamepad drive.
    GameObject* touchControls = nullptr;
    // The pedals, shared by every control scheme.
    OnScreenButton* pedal = nullptr;
    OnScreenButton* brake = nullptr;
    OnScreenButton* handBrake = nullptr;
    OnScreenButton* boost = nullptr;
    // One steering panel per scheme: smooth arrows (the default), steering wheel, snap arrows.
    GameObject* arrowSmoothUI = nullptr;
    OnScreenButton* steerLeft = nullptr;
    OnScreenButton* steerRight = nullptr;
    GameObject* steerUI = nullptr;
    GameObject* arrowSnapUI = nullptr;
};

RunHud BuildRunHud(Scene& scene);
