#pragma once
// What a level scene of a block needs from the menus: the scene manager's level role set up for
// the block (the shared unlock keys and level key, the scene names, the block's end) and its
// levels, and the level that the manager will activate when the scene wakes.
#include <vector>

class GameObject;
class ScenceManager;
struct LevelBlock;
struct LevelDef;

/// Keys, scene names, `maxLevel`, `End`, the special unlocker and the main menu of the block's scene.
void SetUpLevelRole(ScenceManager& manager, const LevelBlock& block);
/// Fills `_Levels` from the block's level objects, one per entry of `block.levels`, in order.
void SetLevels(ScenceManager& manager, const LevelBlock& block, const std::vector<GameObject*>& levels);
/// The level the manager activates when the scene wakes, from the stored level key: the scene
/// gives its run supervisor that level's star key and its generator to the new-track button.
const LevelDef& LevelToPlay(const LevelBlock& block);
