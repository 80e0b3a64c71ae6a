#pragma once
// Stand-in for the doubled-money reward of the result panels, with only what the run supervisor
// calls; the full record (countdown sliders, panels) comes with the reward panels.
struct Money2xSystem {
    /// The first stage was claimed; the countdown halts.
    bool Stop = false;
    /// The amount the second stage pays.
    int dubledMoney = 0;

    void DisplayUI(int amount) { dubledMoney = amount; }
    void StartTimeOut() {}
    void On2xAdFinish() {}
    void On2XMoneyColected() {}
};
