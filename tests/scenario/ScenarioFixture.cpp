/*
 * Builds the headless world on in-memory prefs, writes the prefs that select the second level
 * before loading its scene, and steps the world until a scene change shows.
 */
#include "ScenarioFixture.h"

#include <memory>

#include "app/Systems.h"
#include "content/Content.h"
#include "content/levels/LevelTable.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "game/run/GameManager.h"

ScenarioFixture::ScenarioFixture() {
    Prefs::UseMemory();
    InstallSystems(world, {.adverts = false, .net = false, .notifications = false});
    RegisterContent();
}

GameManager* ScenarioFixture::StartTheSecondLevel() {
    const LevelDef& second = *LevelTable::AllLevels().at(1);
    Prefs::SetInt("is_player_new_t2", 1);
    Prefs::SetInt(second.unlockKey, 1);
    Prefs::SetInt(LevelTable::kLevelOnKey, second.slot);
    if (!world.LoadSceneNow(LevelTable::Blocks()[0].sceneName)) return nullptr;
    Step();
    return Supervisor();
}

GameManager* ScenarioFixture::Supervisor() {
    // Supervisors with `AvoidAll` set are passed over, so a scene holding only such ones gives
    // null.
    for (GameManager* g : FindObjectsOfType<GameManager>())
        if (!g->AvoidAll) return g;
    return nullptr;
}

bool ScenarioFixture::StepThroughLoad() {
    const Scene* before = &scene();
    // The scene's address tells when it was swapped; after 240 steps without a change the result
    // is false.
    for (int i = 0; i < 240 && &scene() == before; ++i) Step();
    return &scene() != before;
}
