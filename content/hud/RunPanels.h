#pragma once
// The panels of a level run, on a canvas above the HUD: the win and game-over panels (money,
// diamonds, star slider, reason), the money-bag panel, the retry window, the pause panel and
// the no-advert notice. The buttons that play with the car front (bags, retry, resume, quit)
// are wired here; the ones that change scenes are left to the scene's flow.
class ActiveCar;
class Button;
class GameObject;
class RectTransform;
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
    /// Where the win card's body (title, stars, amounts) ends, from the card's top; room added
    /// to the card's height below it pushes the buttons down.
    float winBodyBottom = 0.0f;

    GameObject* gameOver = nullptr;
    Text* overMoney = nullptr;
    Text* overDiamonds = nullptr;
    Slider* overStars = nullptr;
    Text* reason = nullptr;
    SceneButtons overButtons;
    /// As `winBodyBottom`, for the game-over card.
    float overBodyBottom = 0.0f;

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
/// Puts a card in the result cards' place: their width, hanging from their top line, its own
/// height.
void PlaceAsResultCard(RectTransform& card);
/// Moves the settings screen's open button, built as a child of the pause panel, into the free
/// cell of the pause card's buttons, labelled as its neighbours are; the pause card and its dim
/// step aside while the settings screen is up.
void SeatPauseSettings(Button& open, GameObject& settings);
