#pragma once
// The tutorial, placed twice. In the main menu it hides part of the menu from a new player and
// shows the menu's tutorial panel. In a level scene it freezes the first level 0.2 s after the
// start to show the tutorial panel (a welcome with a gift for a new player), and shows the stunt
// panel once when the car reaches its trigger zone.
#include <string>

#include "engine/core/Behaviour.h"

class ActiveCar;
class GameManager;
class GameObject;
class Money;

class TutorialManager : public Behaviour {
public:
    /// The first level's object; the level tutorial runs only while it is active.
    Ref<GameObject> Level1_Object;
    Ref<GameObject> TutorialPanel;
    /// The new player's part of the panel (with the gift button).
    Ref<GameObject> KindPlayer;
    /// The gift's part of the new player's panel (with its button), shown until the gift is paid.
    Ref<GameObject> KindnessGift;
    Ref<GameObject> OldPlayer;
    Ref<GameObject> StuntTutorialPanel;
    /// Its `noStunt` blocks stunt earnings while a panel is up.
    Ref<ActiveCar> activeCar;
    /// Part of the main menu hidden from a new player.
    Ref<GameObject> UnlockGameUI;
    Ref<GameObject> MainmenuTutorialPanel;
    /// Stored int: 0 or missing = new player.
    std::string playerNewKey = "is_player_new_t2";
    /// Stored int: 1 once the gift is paid, which happens once per profile.
    std::string kindnessMoneyKey = "kindness_money_given_t2";
    bool MainMenu = false;
    Ref<Money> money;
    /// The level's run, whose earnings leave the gift out.
    Ref<GameManager> gameManager;
    /// The stunt panel was shown in this scene visit.
    bool once = false;

    /// Unfreezes the game and marks the tutorial done; the buttons hide their own panels.
    void EndTutorial();
    /// The new player's gift: 500 money, once per profile (a player who quits before closing
    /// the tutorial meets the welcome again, without the gift); the gift's part goes once paid.
    void GiveKindnessMoney();
    /// A tutorial panel is up (and holds the game).
    bool PanelShown() const;

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void ShowTutorial();
    void BlockStunts(bool blocked);
};
