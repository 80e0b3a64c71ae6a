/*
 * Prepares a level scene from a block of levels. The manager receives the block's save keys and
 * limits, its level objects are listed in slot order, and the level to play is picked from the
 * stored slot. Both functions that deal with levels go through the same slot-to-level mapping, so
 * object and definition agree.
 */
#include "content/levels/LevelFlow.h"

#include <algorithm>

#include "content/levels/LevelTable.h"
#include "content/scenes/GarageScene.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "game/menus/ScenceManager.h"

void SetUpLevelRole(ScenceManager& manager, const LevelBlock& block) {
    manager.MainMenu = false;
    manager.RunForLevel = true;
    manager._levelOnSaveKey = LevelTable::LevelOnKeyOf(block);
    manager._LevelsUnlockSaveKey = LevelTable::UnlockKeysOf(block);
    manager._sceneName = LevelTable::SceneNames();
    manager.maxLevel = LevelTable::kLevelsPerBlock;
    manager.SpacialLevelUnlocker = block.spacialUnlocker;
    manager.End = block.end;
    manager.mainMenuBuildIndex = kGarageBuildIndex;
}

void SetLevels(ScenceManager& manager, const LevelBlock& block, const std::vector<GameObject*>& levels) {
    manager._Levels.clear();
    // Slots hold level indices, so a block ordered 2, 0, 1 puts the third object first; an index
    // outside the list throws.
    for (int level : block.LevelOfSlot()) manager._Levels.emplace_back(*levels.at(level));
}

const LevelDef& LevelToPlay(const LevelBlock& block) {
    const std::vector<int> slots = block.LevelOfSlot();
    const int stored = Prefs::GetInt(LevelTable::LevelOnKeyOf(block), 0);
    // As the manager's wake: past the end plays the last slot, below 0 the first.
    const int slot = std::clamp(stored, 0, static_cast<int>(slots.size()) - 1);
    // With 10 slots, a stored 12 becomes slot 9 and -1 becomes slot 0.
    return block.levels[slots[slot]];
}
