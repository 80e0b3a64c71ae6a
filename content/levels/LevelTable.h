#pragma once
// The levels of the game in blocks, one level scene per block. Each level has its own chunk
// table, piece count and stored keys; the level scenes build one level object per entry and the
// garage builds one level-select button per entry.
//
// Slots: a level's slot is its index in its scene's `_Levels` list and in the shared unlock-key
// list, counted over all blocks. Winning slot s unlocks the key at s + 1 and stores s + 1 as the
// level to play. Past the end of a block the win is recorded by the block's special unlocker
// (and the stored slot skips one), so the next block's first level sits one slot further on:
// its scene fills the slots before it with its first level, and its unlock key is the previous
// block's special unlocker.
//
// Level buttons pass slot + 1 to `LoadLevel`, which checks "this level was won" (the key at
// slot + 1) before storing slot; `kLevelsPerBlock` (the scenes' `maxLevel`) then picks the block.
#include <string>
#include <vector>

struct LevelSpec {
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
    std::vector<LevelSpec> levels;
    /// The key a win past the end of the block sets: the next block's first unlock key.
    std::string spacialUnlocker;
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
std::vector<const LevelSpec*> AllLevels();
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
inline int ButtonIndex(const LevelSpec& level) {
    return level.slot + 1;
}
}  // namespace LevelTable
