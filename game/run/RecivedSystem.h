#pragma once
// Stand-in for the received-payout panels, with only what the run supervisor calls; the full
// record (its three layouts and labels) comes with the reward panels.
struct RecivedSystem {
    void ShowMoneyRecivedPanel(int) {}
};
