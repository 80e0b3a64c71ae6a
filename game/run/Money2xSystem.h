#pragma once
// The doubled-money reward of the result panels, in two advert stages, with a countdown that
// must not run out before the first stage is claimed. Owned by the run supervisor; the win (W)
// and game-over (G) panels are laid out alike: the first-stage button is the parent of the
// time-out marker, and the panel above it holds the second-stage button as child 6 (win) or
// child 7 (game over), whose child 2 is the "Collected!" marker with its label as child 0.
#include "engine/core/Object.h"

class GameObject;
class Slider;
class Text;

struct Money2xSystem {
    Ref<Slider> WtimeSlider;
    /// Time-out marker of the win panel; its child 0 is a text label.
    Ref<GameObject> WOutUI;
    Ref<Text> WmoneyAmountTxt2X;
    Ref<Text> WmoneyAmountTxt1X;
    Ref<Slider> GtimeSlider;
    Ref<GameObject> GOutUI;
    Ref<Text> GmoneyAmountTxt2X;
    Ref<Text> GmoneyAmountTxt1X;
    /// Slider units the countdown loses per second.
    float timeOutSpeed = 0.25f;
    /// The countdown may still run.
    bool timeOuting = true;
    /// The first stage was claimed; the countdown halts.
    bool Stop = false;
    /// The amount the second stage pays.
    int dubledMoney = 0;

    static constexpr int kWinSecondStage = 6;
    static constexpr int kGameOverSecondStage = 7;

    /// "Get $<amount>" on both panels' buttons; the second stage will pay `amount`.
    void DisplayUI(int amount);
    /// One physics step of the countdown; at 0 the first stage is lost for this run.
    void StartTimeOut();
    /// The first stage was paid for: its buttons go, the second-stage buttons come.
    void On2xAdFinish();
    /// The second stage was paid: its buttons are disabled and marked "Collected!".
    void On2XMoneyColected();

private:
    void TimeOut();
};
