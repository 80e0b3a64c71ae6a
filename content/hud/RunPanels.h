#pragma once
// The panels of a level run, on a canvas above the HUD: the win and game-over panels (money,
// diamonds, star slider, reason), the money-bag panel, the retry window, the pause panel and
// the no-advert notice. The buttons that play with the car front (bags, retry, resume, quit)
// are wired here; the ones that change scenes are left to the scene's flow.
class ActiveCar;
class Button;
class GameObject;
class Scene;
class Slider;
class Text;

struct SceneButtons {
    Button* replay = nullptr;
    Button* newTrack = nullptr;
    Button* garage = nullptr;
};

struct RunPanels {
    GameObject* win = nullptr;
    Text* winMoney = nullptr;
    Text* winDiamonds = nullptr;
    Slider* winStars = nullptr;
    Button* next = nullptr;
    Button* winReplay = nullptr;
    Button* winGarage = nullptr;

    GameObject* gameOver = nullptr;
    Text* overMoney = nullptr;
    Text* overDiamonds = nullptr;
    Slider* overStars = nullptr;
    Text* reason = nullptr;
    SceneButtons overButtons;

    GameObject* bags = nullptr;
    GameObject* bag2x = nullptr;
    GameObject* bag1x = nullptr;

    /// Carries an animator with the trigger "Close".
    GameObject* retry = nullptr;
    Slider* retrySlider = nullptr;
    Button* retryButton = nullptr;

    GameObject* pause = nullptr;
    SceneButtons pauseButtons;
    GameObject* noAdvert = nullptr;
};

RunPanels BuildRunPanels(Scene& scene, ActiveCar& front);
