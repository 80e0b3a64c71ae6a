#pragma once
// What the program needs of the content: registering scenes and prefabs, the scene a fresh
// start opens, and the balances for the run report.
#include <string>

void RegisterContent();
std::string DefaultSceneName();

struct Balances {
    int money = 0;
    int diamonds = 0;
};
/// The two wallets' stored balances.
Balances ReadBalances();
