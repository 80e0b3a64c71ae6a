/*
 * Gathers the registration of scenes and track pieces into one call, and reads the wallets
 * straight from Prefs.
 */
#include "content/Content.h"

#include "content/scenes/LevelScene.h"
#include "content/scenes/GarageScene.h"
#include "content/scenes/Showcase.h"
#include "content/scenes/TestCarsScene.h"
#include "content/scenes/TestDriveScene.h"
#include "content/track/TrackPieces.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Diamond.h"
#include "game/core/Money.h"

void RegisterContent() {
    RegisterGarageScene();
    RegisterTrackPieces();
    RegisterShowcaseScene();
    RegisterTestDriveScene();
    RegisterTestCarsScene();
    RegisterLevelScenes();
}

std::string DefaultSceneName() { return kGarageScene; }

Balances ReadBalances() {
    // The temporary Money and Diamond only supply their keys, so no scene is needed; an unset key
    // reads 0.
    return {Prefs::GetInt(Money{}.saveKey, 0), Prefs::GetInt(Diamond{}.saveKey, 0)};
}
