/*
 * Builds levels from four small track pieces and checks that a drawn layout is written to Prefs
 * and rebuilt from there. Most tests load a level, take a snapshot, change some stored keys, load
 * again with another random seed and compare. Since the seed differs, an equal result must have
 * come from the stored keys and not from the same draws. The rest cover the ranges of the draws,
 * the place of the finish gate and the sharing of stars among the checkpoints.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "TrackFixture.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/util/Random.h"
#include "game/run/CheckPoint.h"
#include "game/run/LevelGenerator.h"
#include "game/run/Track.h"
#include "support/TempDir.h"
#include "support/WalCommits.h"

namespace {
// The order matters: Prefs stores a piece as its index in this list, so valid values are 0 to 3.
const std::vector<std::string> kChunks{"Gen A", "Gen B", "Gen C", "Gen D"};

class LevelGeneratorTest : public TrackFixture {
protected:
    LevelGeneratorTest() {
        // Lengths and turns differ from piece to piece, so a wrong piece also shifts the positions
        // or headings of those after it.
        RegisterAll({{.name = "Gen A", .length = 10.0f, .fitRotation = {0.0f, 20.0f, 0.0f}},
                     {.name = "Gen B", .gates = 4, .length = 14.0f, .fitRotation = {0.0f, -35.0f, 0.0f}},
                     {.name = "Gen C", .gates = 5, .length = 8.0f},
                     {.name = "Gen D", .gates = 3, .length = 20.0f, .fitRotation = {0.0f, 90.0f, 0.0f}}});
    }

    // Seeds the generator before loading, because the layout is drawn during the load. Prefs are
    // left alone, so a second call rebuilds the stored level unless the test cleared something.
    LevelGenerator& Play(int seed) {
        Random::InitState(seed);
        return LoadLevel(kChunks);
    }

    // Leaves the gates out. Comparing whole snapshots with == is the stricter check, used where
    // the gates must match as well.
    static bool SamePieces(const LayoutSnapshot& a, const LayoutSnapshot& b) {
        return a.names == b.names && a.positions == b.positions && a.headings == b.headings;
    }

    // An unknown name gives 4, one past the last index, which differs from both a stored piece and
    // the -1 used for a missing key.
    static int ChunkIndex(const std::string& name) {
        return static_cast<int>(std::find(kChunks.begin(), kChunks.end(), name) - kChunks.begin());
    }
};

TEST_F(LevelGeneratorTest, FreshLevelIsStoredAndReloadRebuildsIt) {
    LevelGenerator& g = Play(1);
    EXPECT_TRUE(g.GenerateEverytime);
    EXPECT_EQ(Prefs::GetInt("Generate_New_Level"), 1);
    const LayoutSnapshot built = Snapshot();
    ASSERT_EQ(built.names.size(), 5u);
    EXPECT_EQ(g.GetTrackCount(), 5);
    // A fresh build records the first piece's name here, while a rebuild leaves the list empty, as
    // checked further down.
    EXPECT_EQ(g.trackNames, std::vector<std::string>{built.names[0]});
    EXPECT_EQ(Prefs::GetInt("first_track_t1", -1), ChunkIndex(built.names[0]));
    EXPECT_EQ(Prefs::GetInt("maxtrackcountsave"), 5);
    // Key n holds the piece that follows piece n, so five pieces need four keys, and a fifth must
    // not be written.
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(Prefs::GetInt("_track_piece_save_track1" + std::to_string(n), -1),
                  ChunkIndex(built.names[n]));
    EXPECT_FALSE(Prefs::HasKey("_track_piece_save_track15"));

    // The gate sits on the last piece's gate point, position and rotation.
    Track& last = *Pieces().back();
    EXPECT_EQ(gate->transform().position(), last.GameManagerPos->position());
    EXPECT_LT(Quat::Angle(gate->transform().rotation(), last.GameManagerPos->rotation()), 0.01f);

    const size_t listed = g.checkPoints.size();
    EXPECT_EQ(listed, 10u) << "two gates on each piece, the last included, none listed twice";

    // A seed far from the first would give other draws, so the equal snapshot below rests on the
    // stored keys.
    LevelGenerator& again = Play(777);
    EXPECT_FALSE(again.GenerateEverytime);
    EXPECT_TRUE(again.trackNames.empty());
    EXPECT_EQ(again.checkPoints.size(), listed);
    // Copies of one template keep their own gates: they are stored per position in the chain.
    EXPECT_EQ(Snapshot(), built);
}

TEST_F(LevelGeneratorTest, ALayoutStoredWithGatesPerTemplateKeepsItsPiecesAndDrawsItsGatesOnce) {
    Play(1);
    const LayoutSnapshot built = Snapshot();
    // What an older version stored: the pieces, and the gates under the template's keys only.
    for (int n = 1; n <= 5; ++n)
        for (const std::string& name : kChunks) {
            Prefs::DeleteKey("_check_point_1_" + name + std::to_string(n));
            Prefs::DeleteKey("_check_point_2_" + name + std::to_string(n));
        }
    // A key without a position number belongs to the template as a whole and cannot tell two
    // copies of it apart.
    Prefs::SetInt("_check_point_1_" + built.names[0], 1);

    Play(5);
    const LayoutSnapshot drawn = Snapshot();
    EXPECT_EQ(drawn.names, built.names);
    EXPECT_EQ(drawn.positions, built.positions);
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(Prefs::HasKey("_check_point_1_" + built.names[n - 1] + std::to_string(n)))
            << "piece " << n;
    // The gates drawn on the previous load were stored, so yet another seed must not change them.
    Play(6);
    EXPECT_EQ(Snapshot(), drawn);
}

TEST_F(LevelGeneratorTest, StoredValuesOutOfRangeAreClampedWithOneWarning) {
    struct Case {
        const char* what;
        std::string key;
        int value;
        const char* warning;
        size_t pieces;
    };
    // The piece index 4 is the smallest one past the table of four, and the int maximum would
    // overflow if anything were added to it before the range check.
    const Case cases[] = {
        {"piece count 200,000", "maxtrackcountsave", 200000, "Stored piece count 200000", 5},
        {"piece count at the int maximum", "maxtrackcountsave", INT_MAX, "Stored piece count", 5},
        {"piece count -3", "maxtrackcountsave", -3, "Stored piece count -3", 5},
        {"piece count 0", "maxtrackcountsave", 0, "Stored piece count 0", 5},
        {"first piece -1", "first_track_t1", -1, "Stored first track -1", 5},
        {"first piece far past the table", "first_track_t1", INT_MAX, "Stored first track", 5},
        {"successor -2", "_track_piece_save_track12", -2, "Stored track piece -2", 5},
        {"successor past the table", "_track_piece_save_track12", 4, "Stored track piece 4", 5},
        {"gate -5", "_check_point_1_Gen B3", -5, "Stored gate -5", 5},
        {"gate at the int maximum", "_check_point_2_Gen B3", INT_MAX, "Stored gate", 5},
    };
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        // A stored layout whose third piece is "Gen B" (4 gates), then the bad value.
        Play(1);
        // Key 2 holds the successor of the second piece, so 1 makes the third piece "Gen B". The
        // next load builds it, so that its gate keys, which end in B3, are the ones in use when
        // the bad value is written.
        Prefs::SetInt("_track_piece_save_track12", 1);
        Play(1);
        ASSERT_EQ(Snapshot().names[2], "Gen B");
        Prefs::SetInt(c.key, c.value);
        // Drops the lines of the two loads before, so the count below covers the load with the bad
        // value.
        log.Clear();
        LevelGenerator& g = Play(2);
        EXPECT_EQ(std::ranges::count_if(log.lines(),
                                        [&](const LogLine& l) {
                                            return l.level == LogLevel::Warning &&
                                                   l.text.find(c.warning) != std::string::npos;
                                        }),
                  1)
            << c.what;
        EXPECT_EQ(Pieces().size(), c.pieces) << c.what;
        EXPECT_EQ(g.maxTrackCount, 5) << c.what;
        // A gate index brought back into range can land on the piece's other gate, and the list
        // would then hold that gate twice. The set would come out smaller than the list.
        std::set<GameObject*> distinct;
        for (const Ref<GameObject>& gate : g.checkPoints) distinct.insert(gate.get());
        EXPECT_EQ(distinct.size(), g.checkPoints.size()) << c.what << ": no gate listed twice";
    }
}

TEST_F(LevelGeneratorTest, RebuildDrawsTheMoneyBagAnew) {
    Play(1);
    // If the bag's place were stored with the layout, ten rebuilds would give one value; more than
    // one shows that it is drawn on each load.
    std::set<int> draws;
    for (int seed = 10; seed < 20; ++seed) {
        LevelGenerator& g = Play(seed);
        ASSERT_FALSE(g.GenerateEverytime);
        draws.insert(g.moneyBagTrack);
        EXPECT_GE(g.moneyBagTrack, 0);
        EXPECT_LT(g.moneyBagTrack, 5);
    }
    EXPECT_GT(draws.size(), 1u);
}

TEST_F(LevelGeneratorTest, ClearedFlagDrawsANewLayoutAndOverwritesTheKeys) {
    Play(1);
    const LayoutSnapshot first = Snapshot();
    // Clearing the flag is enough to ask for a new layout. The old keys are still there and must
    // be overwritten, not reused.
    Prefs::SetInt("Generate_New_Level", 0);

    LevelGenerator& g = Play(2);
    EXPECT_TRUE(g.GenerateEverytime);
    EXPECT_EQ(Prefs::GetInt("Generate_New_Level"), 1);
    const LayoutSnapshot second = Snapshot();
    EXPECT_NE(second.names, first.names);
    EXPECT_EQ(Prefs::GetInt("first_track_t1"), ChunkIndex(second.names[0]));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(Prefs::GetInt("_track_piece_save_track1" + std::to_string(n)), ChunkIndex(second.names[n]));

    Play(3);
    EXPECT_TRUE(SamePieces(Snapshot(), second));
}

// A layout half in the file after a stop would rebuild pieces of two layouts: it goes in whole.
TEST_F(LevelGeneratorTest, ANewLayoutGoesToTheFileInOneCommit) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    Prefs::Open(file);
    Prefs::Save();  // an empty log from here
    Play(1);
    // The log was empty after Save, so this commit is the whole layout. Clearing the flag adds a
    // second and the new layout a third, which makes the 3 below.
    EXPECT_EQ(CommitsInLog(file), 1);
    Prefs::SetInt("Generate_New_Level", 0);
    Play(2);
    const LayoutSnapshot second = Snapshot();
    EXPECT_EQ(CommitsInLog(file), 3);

    // Opening the file again makes the last load read what was written to it.
    Prefs::Open(file);
    Play(3);
    EXPECT_TRUE(SamePieces(Snapshot(), second)) << "the whole second layout is in the file";
    // Leaves the file before dir goes out of scope at the end of the test.
    Prefs::UseMemory();
}

TEST_F(LevelGeneratorTest, StoredLayoutCutShortIsCompletedAndTheNewChoicesStored) {
    Play(1);
    const LayoutSnapshot full = Snapshot();
    // Without keys 3 and 4 the successors of the third and fourth pieces are unknown, though the
    // stored count still asks for five. The first three pieces must stay, and two new ones are
    // drawn behind them.
    Prefs::DeleteKey("_track_piece_save_track13");
    Prefs::DeleteKey("_track_piece_save_track14");

    Play(42);
    const LayoutSnapshot completed = Snapshot();
    ASSERT_EQ(completed.names.size(), 5u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(completed.names[i], full.names[i]);
    EXPECT_EQ(Prefs::GetInt("_track_piece_save_track13", -1), ChunkIndex(completed.names[3]));
    EXPECT_EQ(Prefs::GetInt("_track_piece_save_track14", -1), ChunkIndex(completed.names[4]));

    Play(9);
    EXPECT_TRUE(SamePieces(Snapshot(), completed));
}

TEST_F(LevelGeneratorTest, MissingFirstPieceKeyBuildsANewLayout) {
    // The flag claims a stored layout, but there is no first piece to start from, so the level is
    // drawn as if the flag were 0.
    Prefs::SetInt("Generate_New_Level", 1);
    LevelGenerator& g = Play(4);
    EXPECT_EQ(Pieces().size(), 5u);
    EXPECT_EQ(g.trackNames.size(), 1u);
    EXPECT_TRUE(Prefs::HasKey("first_track_t1"));
}

TEST_F(LevelGeneratorTest, PieceCountIsDrawnFromItsRange) {
    struct Case {
        int min, max;
        std::vector<int> allowed;
    };
    // The upper bound is left out, so 2 to 3 gives 2 and 3 to 6 gives 3, 4 or 5, while equal
    // bounds give that number itself.
    for (const Case& c : std::vector<Case>{{5, 5, {5}}, {2, 3, {2}}, {3, 6, {3, 4, 5}}}) {
        for (int seed = 0; seed < 6; ++seed) {
            // A layout left from the previous round would be rebuilt with its old count instead of
            // drawing one from the new range.
            Prefs::DeleteAll();
            Random::InitState(seed);
            LevelGenerator& g = LoadLevel(kChunks, [&](LevelGenerator& gen) {
                gen.RandMinTrackCount = c.min;
                gen.RandMaxTrackCount = c.max;
            });
            const int pieces = static_cast<int>(Pieces().size());
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), pieces), c.allowed.end())
                << c.min << ".." << c.max;
            EXPECT_EQ(g.maxTrackCount, pieces);
            EXPECT_GE(g.moneyBagTrack, 0);
            EXPECT_LT(g.moneyBagTrack, pieces);
            EXPECT_EQ(gate->transform().position(), Pieces().back()->GameManagerPos->position());
        }
    }
}

TEST_F(LevelGeneratorTest, OnFinishSharesThreeStarsAmongTheListedCheckpoints) {
    LevelGenerator& g = Play(5);
    // Every piece, the last one included, switches on two gates.
    ASSERT_EQ(g.checkPoints.size(), 10u);
    for (const Ref<GameObject>& c : g.checkPoints)
        EXPECT_FLOAT_EQ(c->GetComponent<CheckPoint>()->starAmount, 0.3f);
    // Three stars over ten gates is 0.3 each, with one log line per gate.
    EXPECT_EQ(log.Count("Doone, Star count is: 0.3, count: 10"), 10);
}

TEST_F(LevelGeneratorTest, OnFinishValuesFollowTheListLength) {
    struct Case {
        int entries;
        float share;
        const char* line;
    };
    for (const Case& c : std::vector<Case>{{1, 3.0f, "Doone, Star count is: 3, count: 1"},
                                           {4, 0.75f, "Doone, Star count is: 0.75, count: 4"},
                                           {8, 0.375f, "Doone, Star count is: 0.375, count: 8"}}) {
        log.Clear();
        LevelGenerator& g = LoadIdle(kChunks);
        GameObject& holder = GameObject::Create("Gates");
        CheckPoint& only = GameObject::Create("Gate", &holder.transform()).AddComponent<CheckPoint>();
        // Lists one checkpoint several times, so the share can follow only the length of the list:
        // 8 entries give 3 / 8 = 0.375 and eight log lines, although there is a single gate.
        for (int i = 0; i < c.entries; ++i) g.checkPoints.push_back(&only.gameObject());
        g.OnFinish();
        EXPECT_FLOAT_EQ(only.starAmount, c.share);
        EXPECT_EQ(log.Count(c.line), c.entries);
    }
}
}  // namespace
