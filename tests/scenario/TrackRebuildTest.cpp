// Every level of both blocks, and the infinite mode's, rebuilds its stored track exactly: the same
// pieces in the same places, the same active gates, and three stars within reach on each.
#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "content/levels/LevelTable.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/util/Random.h"
#include "game/menus/ScenceManager.h"
#include "game/run/CheckPoint.h"
#include "game/run/GameManager.h"
#include "game/run/Track.h"

namespace {
struct Built {
    std::vector<std::string> pieces;
    std::vector<Vector3> positions;
    std::vector<std::string> gates;
    /// The stars that passing every active gate once gives, capped as a run's stars are.
    float ceiling = 0.0f;
    // Compares member by member and in order, with no tolerance on positions, so a piece that is
    // merely shifted or listed elsewhere makes two builds differ.
    bool operator==(const Built&) const = default;
};

// GoogleTest calls this to print a failed comparison. Positions are left out, so two builds that
// differ only there print alike.
void PrintTo(const Built& b, std::ostream* os) {
    *os << b.pieces.size() << " pieces, stars " << b.ceiling << ", gates:";
    for (const std::string& g : b.gates) *os << " [" << g << "]";
}

class TrackRebuildTest : public ScenarioFixture {
protected:
    Built Build(const LevelBlock& block, int seed) {
        // Seeded before the load, so that whatever the scene draws at random while it is built
        // follows from `seed`.
        Random::InitState(seed);
        EXPECT_TRUE(world.LoadSceneNow(block.sceneName));
        Step();
        Built b;
        std::set<CheckPoint*> distinct;
        for (GameObject* root : scene().rootObjects()) {
            const Track* track = root->GetComponent<Track>();
            if (!track) continue;
            b.pieces.push_back(root->name);
            b.positions.push_back(root->transform().position());
            for (const Ref<GameObject>& gate : track->CheckPoints)
                if (gate->activeSelf()) {
                    // The piece was pushed just above, so the prefix counts from 1: a gate on the
                    // third piece reads "3 " and its name. Gates of the same name on different
                    // pieces stay apart.
                    b.gates.push_back(std::to_string(b.pieces.size()) + " " + gate->name);
                    // The set makes a gate listed twice add its stars once. An active gate must
                    // carry a CheckPoint, as the pointer is dereferenced below.
                    distinct.insert(gate->GetComponent<CheckPoint>());
                }
        }
        for (CheckPoint* c : distinct) b.ceiling += c->starAmount;
        b.ceiling = std::min(b.ceiling, static_cast<float>(GameManager{}.maxStar));
        return b;
    }
};

TEST_F(TrackRebuildTest, EveryLevelRebuildsItsPiecesGatesAndStarCeilingWithThreeStarsInReach) {
    std::vector<std::pair<const LevelBlock*, const LevelDef*>> levels;
    for (const LevelBlock& block : LevelTable::Blocks())
        for (const LevelDef& level : block.levels) levels.emplace_back(&block, &level);
    // Added by hand because the loop above covers only Blocks().
    levels.emplace_back(&LevelTable::InfiniteMode(), &LevelTable::InfiniteMode().levels[0]);

    for (const auto& [block, level] : levels) {
        Prefs::SetInt(LevelTable::LevelOnKeyOf(*block), level->slot);
        const Built first = Build(*block, 1);
        // A different seed from the first build, so equal results have to come from the stored
        // track and not from repeated random numbers.
        const Built again = Build(*block, 2);
        const ScenceManager& m = *FindObjectOfType<ScenceManager>();
        // Confirms that the pref opened the intended level; otherwise the comparison would be
        // about another level's track.
        ASSERT_EQ(m._Levels[m._levelOn]->name, level->name);
        ASSERT_GE(first.pieces.size(), static_cast<size_t>(level->minPieces)) << level->name;
        EXPECT_EQ(again, first) << level->name;
        EXPECT_NEAR(first.ceiling, 3.0f, 1e-4f) << level->name;
    }
}
}  // namespace
