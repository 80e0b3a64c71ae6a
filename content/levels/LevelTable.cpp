/*
 * Turns short design rows into the game's level blocks, giving every level its number, slot, chunk
 * list, piece range and storage keys. MakeBlocks runs once, on the first call to Blocks, and the
 * shared unlock keys, the scene names and the lookup by scene name are all derived from that one
 * table. Numbers and slots both run on from block to block, but a slot is left free after each
 * block, so the two do not stay in step. The infinite level is built on its own and never enters
 * the block table. Only CarryOverBlockEnds writes stored flags.
 */
#include "content/levels/LevelTable.h"

#include <algorithm>

#include "content/tuning/TrackTuning.h"
#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"

namespace {
using namespace TrackTuning;

// The part of a level that is chosen by hand; the rest of its LevelDef follows from its place in
// the tables.
struct Design {
    std::vector<std::string> chunks;
    int minPieces;
    // Exclusive, so a row with 5, 6 gives exactly 5 pieces and one with 6, 8 gives 6 or 7.
    int maxPieces;
};

// Longer layouts and harder pieces as the levels go on: ramps from the third level, obstacles
// from the fifth, spikes from the seventh.
const std::vector<Design> kFirstBlock{
    {{kStraight, kBendLeft, kBendRight, kSBend}, 5, 6},
    {{kStraight, kLongStraight, kBendLeft, kBendRight, kSBend}, 5, 6},
    {{kStraight, kBendLeft, kBendRight, kSBend, kRamp}, 6, 7},
    {{kStraight, kLongStraight, kBendLeft, kSBend, kRamp, kBendRight}, 6, 8},
    {{kStraight, kBendLeft, kBendRight, kSBend, kObstacles}, 7, 8},
    {{kLongStraight, kBendLeft, kSBend, kRamp, kObstacles, kBendRight}, 7, 9},
    {{kStraight, kBendLeft, kBendRight, kSBend, kSpikes, kRamp}, 8, 9},
    {{kStraight, kBendLeft, kObstacles, kSBend, kSpikes, kBendRight}, 8, 10},
    {{kLongStraight, kBendLeft, kBendRight, kRamp, kObstacles, kSpikes}, 9, 10},
    {{kStraight, kSBend, kBendLeft, kRamp, kObstacles, kSpikes, kBendRight}, 9, 11},
    {{kStraight, kLongStraight, kBendLeft, kBendRight, kSBend, kRamp, kObstacles, kSpikes}, 10, 12},
    {{kSBend, kBendLeft, kBendRight, kRamp, kObstacles, kSpikes, kStraight}, 11, 13},
};
// Twelve rows above and six here make levels 1 to 12 and 13 to 18. The storage keys are built from
// the number, so a row inserted in the middle would tie players' stored progress to different
// layouts.
const std::vector<Design> kSecondBlock{
    {{kStraight, kLongStraight, kBendLeft, kBendRight, kSBend, kRamp, kObstacles, kSpikes}, 10, 12},
    {{kBendLeft, kBendRight, kSBend, kRamp, kObstacles, kSpikes, kStraight}, 11, 13},
    {{kLongStraight, kBendLeft, kBendRight, kSBend, kRamp, kObstacles, kSpikes}, 12, 14},
    {{kStraight, kBendLeft, kBendRight, kSBend, kRamp, kRamp, kObstacles, kSpikes}, 12, 15},
    {{kBendLeft, kBendRight, kSBend, kSBend, kRamp, kObstacles, kSpikes, kSpikes}, 13, 16},
    {{kStraight, kBendLeft, kBendRight, kSBend, kRamp, kObstacles, kObstacles, kSpikes, kSpikes}, 14, 17},
};

// Draws 30 to 40 pieces, since the upper bound is exclusive.
const Design kInfiniteLevel{
    {kStraight, kLongStraight, kBendLeft, kBendRight, kSBend, kRamp, kObstacles, kSpikes}, 30, 41};

std::string UnlockKeyOf(int number) {
    return "Level " + std::to_string(number) + " Unlocked";
}

// Number drives the name and the keys, slot only the position in the shared lists. Number 1 also
// switches on the tutorial and the unsuffixed track keys, which InfiniteMode has to undo.
LevelDef MakeLevel(int number, int slot, const Design& d) {
    LevelDef l;
    l.number = number;
    l.name = "Level " + std::to_string(number);
    l.slot = slot;
    l.chunks = d.chunks;
    l.minPieces = d.minPieces;
    l.maxPieces = d.maxPieces;
    l.unlockKey = UnlockKeyOf(number);
    l.starKey = "_star_count_Lv." + std::to_string(number);
    // The first level keeps the generator's own default keys.
    const bool first = number == 1;
    // Level 3 gets "first_track_lv3" and the piece key base "_track_piece_save_lv3_". These
    // strings address saved data, so changing one loses what was stored under it.
    const std::string suffix = "_lv" + std::to_string(number);
    l.firstTrackKey = first ? "first_track_t1" : "first_track" + suffix;
    l.pieceCountKey = first ? "maxtrackcountsave" : "maxtrackcountsave" + suffix;
    l.newTrackKey = first ? "Generate_New_Level" : "Generate_New_Level" + suffix;
    l.pieceKey = first ? "_track_piece_save_track1" : "_track_piece_save" + suffix + "_";
    l.tutorial = first;
    return l;
}

// Number and slot are declared outside the loop so that they carry over from one block to the
// next.
std::vector<LevelBlock> MakeBlocks() {
    const std::vector<const std::vector<Design>*> designs{&kFirstBlock, &kSecondBlock};
    std::vector<LevelBlock> blocks;
    int number = 1;
    int slot = 0;
    for (size_t b = 0; b < designs.size(); ++b) {
        LevelBlock block;
        block.sceneName = "Levels " + std::to_string(b + 1);
        block.buildIndex = static_cast<int>(b) + 1;
        block.end = b + 1 == designs.size();
        // The first block takes slots 0 to 11 and leaves 12 for its "last level won" key, so the
        // second starts at 13, the first button index that kLevelsPerBlock assigns to the second
        // scene. Changing the number of rows in the first block moves that start and has to be
        // checked against the constant.
        for (const Design& d : *designs[b]) block.levels.push_back(MakeLevel(number++, slot++, d));
        // The slot after the block's last level holds its "last level won" key (see the header).
        ++slot;
        block.lastWonKey = block.sceneName + " Last Level Won";
        // Number has already moved past this block, so for the first block this is "Level 13
        // Unlocked", the very key that level 13 gets on the next pass.
        block.spacialUnlocker = block.end ? "Levels Complete" : UnlockKeyOf(number);
        blocks.push_back(std::move(block));
    }
    return blocks;
}

// Lays the keys out by slot: 0 to 11 for the first block, 12 for its last win, 13 to 18 for the
// second block, then its last win and "Levels Complete", 21 entries in all.
std::vector<std::string> MakeUnlockKeys() {
    std::vector<std::string> keys;
    for (const LevelBlock& block : LevelTable::Blocks()) {
        for (const LevelDef& level : block.levels) {
            // Relies on slots rising through the table, as resize would otherwise cut off keys
            // already placed. At level 13 the size is already 14, and the special unlocker in slot
            // 13 is overwritten with the same string.
            keys.resize(level.slot + 1);
            keys[level.slot] = level.unlockKey;
        }
        // The slot past the block: set when its last level is won.
        keys.push_back(block.lastWonKey);
        // The next block's first slot is opened by the special unlocker.
        keys.push_back(block.spacialUnlocker);
    }
    return keys;
}
}  // namespace

// For the second block this gives 19 entries: slots 0 to 13 map to index 0, 14 to 1, and so on up
// to 18 to 5. The block must have at least one level, because back() on an empty vector is
// undefined.
std::vector<int> LevelBlock::LevelOfSlot() const {
    std::vector<int> out(levels.back().slot + 1, 0);
    for (size_t i = 0; i < levels.size(); ++i) out[levels[i].slot] = static_cast<int>(i);
    return out;
}

// The design rows are globals with dynamic initialisation, so another global's initialiser must
// not call this. The table is const and lives until exit, which keeps references and pointers into
// it valid.
const std::vector<LevelBlock>& LevelTable::Blocks() {
    static const std::vector<LevelBlock> blocks = MakeBlocks();
    return blocks;
}

std::vector<const LevelDef*> LevelTable::AllLevels() {
    std::vector<const LevelDef*> out;
    for (const LevelBlock& block : Blocks())
        for (const LevelDef& level : block.levels) out.push_back(&level);
    return out;
}

// Takes the build index after the last block, 3 with two blocks.
const LevelBlock& LevelTable::InfiniteMode() {
    static const LevelBlock block = [] {
        LevelBlock b;
        b.sceneName = "Infinite";
        b.buildIndex = static_cast<int>(Blocks().size()) + 1;
        b.end = true;
        b.infinite = true;
        // MakeLevel treats number 1 as the first level, so the keys and the tutorial flag must all
        // be replaced below, or this mode would share level 1's saved track and stars.
        LevelDef level = MakeLevel(1, 0, kInfiniteLevel);
        level.name = "Infinite Track";
        level.unlockKey = "_Inifinite_Mode_Unlocked?";
        level.starKey = "_star_count_infinite";
        level.firstTrackKey = "first_track_infinite";
        level.pieceCountKey = "maxtrackcountsave_infinite";
        level.newTrackKey = "Generate_New_Level_infinite";
        level.pieceKey = "_track_piece_save_infinite_";
        level.tutorial = false;
        b.levels.push_back(std::move(level));
        b.spacialUnlocker = "Infinite Track Complete";
        return b;
    }();
    return block;
}

const std::vector<std::string>& LevelTable::UnlockKeys() {
    static const std::vector<std::string> keys = MakeUnlockKeys();
    return keys;
}

// The infinite mode has a single level in slot 0, so its list is that level's key followed by the
// key for winning it.
std::vector<std::string> LevelTable::UnlockKeysOf(const LevelBlock& block) {
    if (!block.infinite) return UnlockKeys();
    return {block.levels.front().unlockKey, block.spacialUnlocker};
}

// Both constants are namespace-scope strings, so the returned reference does not point at a
// temporary.
const std::string& LevelTable::LevelOnKeyOf(const LevelBlock& block) {
    return block.infinite ? kInfiniteLevelOnKey : kLevelOnKey;
}

std::vector<std::string> LevelTable::SceneNames() {
    std::vector<std::string> names;
    for (const LevelBlock& block : Blocks()) names.push_back(block.sceneName);
    return names;
}

// Safe to repeat at each garage start: a block whose unlocker is already set is skipped, and so is
// the last block, which has no next level to open.
void LevelTable::CarryOverBlockEnds() {
    for (const LevelBlock& block : Blocks()) {
        if (block.end || Prefs::GetInt(block.lastWonKey, 0) != 1 ||
            Prefs::GetInt(block.spacialUnlocker, 0) == 1)
            continue;
        Prefs::SetInt(block.spacialUnlocker, 1);
        Debug::Log("The last level of " + block.sceneName + " was won: " + block.spacialUnlocker);
    }
}

// The infinite scene is not in the table, so its name gives null like any unknown one.
const LevelBlock* LevelTable::BlockOfScene(const std::string& sceneName) {
    const auto& blocks = Blocks();
    auto it = std::find_if(blocks.begin(), blocks.end(),
                           [&](const LevelBlock& b) { return b.sceneName == sceneName; });
    return it == blocks.end() ? nullptr : &*it;
}
