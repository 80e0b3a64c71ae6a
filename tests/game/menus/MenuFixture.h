#pragma once
// A main-menu scene for the menu tests: the scene manager in its menu role with the two wallets
// and price colours; the tests add level entries and play modes before it wakes.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"
#include "game/menus/ScenceManager.h"
#include "support/WorldFixture.h"

class MenuFixture : public WorldFixture {
protected:
    static inline const Color kDefault{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const Color kShortage{1.0f, 0.2f, 0.2f, 1.0f};

    void SetUp() override { Prefs::UseMemory(); }

    /// Builds the menu; `parts` adds the scene's entries to the manager before anything wakes.
    void BuildMenu(const std::function<void(Scene&, ScenceManager&)>& parts) {
        Load([&](Scene& s) {
            GameObject& wallets = s.Create("Wallets");
            money = &wallets.AddComponent<Money>();
            diamond = &wallets.AddComponent<Diamond>();
            manager = &s.Create("Scene Manager").AddComponent<ScenceManager>();
            manager->MainMenu = true;
            manager->money = money;
            manager->diamond = diamond;
            manager->Default = kDefault;
            manager->Shortage = kShortage;
            parts(s, *manager);
        });
    }

    Money* money = nullptr;
    Diamond* diamond = nullptr;
    ScenceManager* manager = nullptr;
};
