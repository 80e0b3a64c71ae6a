#pragma once
// The first block's level scene (on its second level, past the tutorial) or the infinite mode's,
// with the local advert network filling every load at once and showing short cards, for the
// rewards of the result panels through their real buttons.
#include <string>

#include "support/WorldFixture.h"

class ActiveCar;
class AdManager;
class AdSystem;
class Button;
class GameManager;
class GameObject;
class Money;

class RewardSceneFixture : public WorldFixture {
protected:
    static constexpr float kCardSeconds = 1.0f;

    RewardSceneFixture();

    /// Loads the scene and waits until its advert manager holds an advert.
    void LoadLevel(const std::string& sceneName = "Levels 1");
    /// Steps until the advert manager holds a showable advert (at most a few seconds).
    bool AdvertReady();
    /// Clicks an advert button and sits through the whole card; true when a card showed.
    bool Watch(Button& button);
    /// Drives the car through the finish gate.
    void Win();
    /// The result card (win or game over) that is showing.
    GameObject& ShownCard() const;
    bool NoErrors() const;

    AdSystem* ads = nullptr;
    GameManager* gm = nullptr;
    ActiveCar* front = nullptr;
    AdManager* adverts = nullptr;
    Money* money = nullptr;
};
