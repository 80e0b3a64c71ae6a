#include "content/Content.h"

#include "content/scenes/SandboxScene.h"
#include "content/scenes/Showcase.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"

void RegisterContent() {
    RegisterSandboxScene(80);
    RegisterShowcaseScene();
}

std::string DefaultSceneName() { return kSandboxScene; }

Balances ReadBalances() {
    return {Prefs::GetInt(Money{}.saveKey, 0), Prefs::GetInt(Diamond{}.saveKey, 0)};
}
