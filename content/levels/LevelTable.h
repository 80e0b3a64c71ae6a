#pragma once
// The levels of the game in blocks, one level scene per block. Each level has its own chunk
// table, piece count and stored keys; the level scenes build one level object per entry and the
// garage builds one level-select button per entry.
//
// Slots: a level's slot is its index in its scene's `_Levels` list and in the shared unlock-key
// list, counted over all blocks; the key at a level's slot opens it. Winning slot s sets the key
// at s + 1 and stores s + 1 as the level to play. The slot after a block's last level holds the
// block's "last level won" key; winning that last level also sets the block's special unlocker,
// which is the next block's first unlock key, and stores that level's slot. The next block's
// scene fills the slots before its first level with that level.
//
// Level buttons pass their slot to `LoadLevel`, which stores it when the level is open;
// `kLevelsPerBlock` (the scenes' `maxLevel`) then picks the block.
#include <string>
#include <vector>

struct LevelDef {
    /// Shown on the button, 1 for the first level of the game.
    int number = 1;
    /// Object name of the level in its scene, e.g. "Level 3".
    std::string name;
    int slot = 0;
    /// Track-piece template (prefab) names: the level's chunk table.
    std::vector<std::string> chunks;
    /// Piece count drawn in [minPieces, maxPieces) (the generator's RandMin/RandMaxTrackCount).
    int minPieces = 5;
    int maxPieces = 5;
    /// Stored flag that opens this level in the level select (written by the win before it).
    std::string unlockKey;
    /// The run supervisor's `saveKey`: the level's best stars.
    std::string starKey;
    // The track generator's per-level keys.
    std::string firstTrackKey;
    std::string pieceCountKey;
    std::string newTrackKey;
    /// Base of the piece keys under which the level's layout is stored.
    std::string pieceKey;
    /// The tutorial runs in this level and its track carries the stunt trigger.
    bool tutorial = false;
};

struct LevelBlock {
    std::string sceneName;
    int buildIndex = 1;
    std::vector<LevelDef> levels;
    /// The key a win of the block's last level sets: the next block's first unlock key.
    std::string spacialUnlocker;
    /// The unlock key in the slot after the block's last level, also set by its win.
    std::string lastWonKey;
    /// The last block: moving on past its end does nothing.
    bool end = false;
    /// The infinite mode: its stars also count into the infinite-mode total.
    bool infinite = false;
    /// The block's `_Levels`: one level per slot from 0 up to its last level; slots before the
    /// block's first level play that first level.
    std::vector<int> LevelOfSlot() const;
};

namespace LevelTable {
/// The scenes' `maxLevel`: button indices 0 to 12 pick the first block, 13 to 25 the second.
inline constexpr int kLevelsPerBlock = 13;
/// The scene manager's `_levelOnSaveKey`, shared by the garage and the blocks' scenes.
inline const std::string kLevelOnKey = "LastLevel";
inline const std::string kInfiniteLevelOnKey = "LastLevel Infinite";

const std::vector<LevelBlock>& Blocks();
/// The infinite mode's scene: one long level, bought in the garage, outside the level blocks.
const LevelBlock& InfiniteMode();
/// Every level of every block in play order.
std::vector<const LevelDef*> AllLevels();
/// The shared `_LevelsUnlockSaveKey`: entry s + 1 is set when slot s is won.
const std::vector<std::string>& UnlockKeys();
/// The unlock keys and the level key of a block's scene manager: the shared ones, or the infinite
/// mode's own, which keep its wins out of the blocks' progress.
std::vector<std::string> UnlockKeysOf(const LevelBlock& block);
const std::string& LevelOnKeyOf(const LevelBlock& block);
/// The level scenes' names, block by block (the scene manager's `_sceneName`).
std::vector<std::string> SceneNames();
/// The block a level scene holds, or null.
const LevelBlock* BlockOfScene(const std::string& sceneName);
/// What a level's button passes to `LoadLevel`.
inline int ButtonIndex(const LevelDef& level) {
    return level.slot;
}
/// Saves from before a block's last level opened the next block with one win had only the block's
/// "last level won" key set: open the next block's first level for them too.
void CarryOverBlockEnds();
}  // namespace LevelTable
