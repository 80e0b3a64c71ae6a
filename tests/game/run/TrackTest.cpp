/*
 * Checks how a piece chooses and places its successor, switches on its gates and shows the money
 * bag. Most tests load a disabled generator, set its fields and start the chain from a piece made
 * by First; the generator then serves as the shared record of chunks, counts and listed gates. The
 * chain is complete when GnerateNewTrack returns, but the pieces' own start waits for the next
 * Step. Choices are drawn from Random and stored in Prefs, so the seed and the keys still present
 * decide what a test sees.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TrackFixture.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/util/Random.h"
#include "game/run/CheckPoint.h"
#include "game/run/GameManager.h"
#include "game/run/LevelGenerator.h"
#include "game/run/Track.h"

namespace {
class TrackTest : public TrackFixture {
protected:
    /// Builds a chain of `count` pieces of one template by hand, from a first piece at the origin.
    LevelGenerator& Chain(const std::string& piece, int count, int moneyBagTrack = -1) {
        // Loads a new scene each time, so pieces of an earlier chain are gone. The limits have to
        // be set before the call on the first piece, because that call builds the whole chain.
        LevelGenerator& g = LoadIdle({piece});
        g.maxTrackCount = count;
        g.moneyBagTrack = moneyBagTrack;
        First(g, piece).GnerateNewTrack();
        return g;
    }

    static int ActiveSlots(const Track& t) {
        // A slot counts only if its holder is on too, so a hidden holder gives 0 whatever its
        // slots say.
        return static_cast<int>(
            std::count_if(t.MoneyBags.begin(), t.MoneyBags.end(),
                          [](const Ref<GameObject>& s) { return s->activeInHierarchy(); }));
    }
};

TEST_F(TrackTest, MoneyBagGoesOnThePieceBeforeItsDraw) {
    Register({.name = "Bag Piece", .bags = 3});
    struct Case {
        int draw;
        int piece;  // index of the piece that shows the bag, -1 for none
    };
    // Piece k (counting from 1) places its successor when k pieces are counted, and the bag when
    // the count, then k + 1, equals the draw.
    for (const Case& c : std::vector<Case>{{-1, -1}, {0, -1}, {1, -1}, {2, 0}, {3, 1}, {4, 2}}) {
        // With a draw of 3, piece 2 places the third piece, the count becomes 3 and piece 2, index
        // 1, shows the bag. The first count compared is 2, so draws of 1 or less match nothing.
        LevelGenerator& g = Chain("Bag Piece", 5, c.draw);
        Step();  // the pieces start once the chain is built
        const std::vector<Track*> pieces = Pieces();
        ASSERT_EQ(pieces.size(), 5u);
        EXPECT_EQ(g.moneyBagSpawned, c.piece >= 0) << "draw " << c.draw;
        for (int i = 0; i < 5; ++i) {
            const GameObject& holder = *pieces[i]->MoneyBags[0]->parentObject();
            EXPECT_EQ(holder.activeSelf(), i == c.piece) << "draw " << c.draw << " piece " << i;
            EXPECT_EQ(ActiveSlots(*pieces[i]), i == c.piece ? 1 : 0) << "draw " << c.draw << " piece " << i;
        }
    }
}

TEST_F(TrackTest, FitPlacesTheSuccessorRelativeToThePiece) {
    Register({.name = "Fitted",
              .length = 12.0f,
              .fitPos = {1.0f, 2.0f, 0.0f},
              .fitRotation = {20.0f, 30.0f, 0.0f},
              .fits = {"Fitted"}});
    LevelGenerator& g = LoadIdle({"Fitted"});
    g.maxTrackCount = 2;
    const Quaternion heading = Quat::Euler(0.0f, 90.0f, 0.0f);
    // The expected place is (5, 0, 5) + (12, 0, 0) + (1, 2, 0) = (18, 2, 5). Had the offset been
    // turned with the piece, it would be (17, 2, 4).
    First(g, "Fitted", {5.0f, 0.0f, 5.0f}, heading).GnerateNewTrack();
    const Transform& next = Pieces()[1]->transform();
    // The attachment point is 12 m along the first piece's heading (+x), plus the world offset.
    EXPECT_NEAR(glm::distance(next.position(), Vector3(18.0f, 2.0f, 5.0f)), 0.0f, 1e-4f);
    // The fit turns the successor in the first piece's own axes.
    EXPECT_LT(Quat::Angle(next.rotation(), heading * Quat::Euler(20.0f, 30.0f, 0.0f)), 0.01f);
    // Rotations do not commute, so the reverse product must be clearly different; otherwise the
    // check above could not tell the two orders apart.
    EXPECT_GT(Quat::Angle(next.rotation(), Quat::Euler(20.0f, 30.0f, 0.0f) * heading), 5.0f);
}

TEST_F(TrackTest, SuccessorWithoutAFitKeepsItsChunkRotation) {
    Register({.name = "Unfitted", .length = 12.0f});
    LevelGenerator& g = LoadIdle({"Unfitted"});
    // The chunk rotation is taken as a world angle: the result is 10 degrees, not -70 + 10 = -60.
    g.trackChunk[0].Rotation = {0.0f, 10.0f, 0.0f};
    g.maxTrackCount = 2;
    First(g, "Unfitted", Vec3::zero, Quat::Euler(0.0f, -70.0f, 0.0f)).GnerateNewTrack();
    EXPECT_NEAR(Pieces()[1]->transform().eulerAngles().y, 10.0f, 1e-3f);
}

TEST_F(TrackTest, RepeatAvoidanceLooksAtTheChunkBelowTheNameCount) {
    const std::vector<std::string> chunks{"Rep A", "Rep B", "Rep C", "Rep D"};
    RegisterAll({{.name = "Rep A"}, {.name = "Rep B"}, {.name = "Rep C"}, {.name = "Rep D"}});
    struct Case {
        std::vector<std::string> names;
        bool avoids;
    };
    const std::vector<Case> cases{
        {{"Rep C", "Rep A"}, false},           // two names: the rule waits for a third
        {{"Rep A", "Rep B", "Rep C"}, true},   // the probe (chunk 2) is "Rep C", which is listed
        {{"Rep A", "Rep B", "Rep D"}, false},  // the probe "Rep C" is not listed
    };
    for (const Case& c : cases) {
        for (int seed = 0; seed < 24; ++seed) {
            Random::InitState(seed);
            // Repeats the piece's draws in the same order. The upper bound is exclusive, so a is 0
            // to 3.
            const int a = Random::Range(0, 4);
            const int redraw = Random::Range(0, a - 1);
            // When the rule applies, the next chunk is taken: a draw of 1 gives 2. A draw of 3 has
            // no next chunk, so the second draw decides and gives 0 or 1.
            const int expected = !c.avoids ? a : (a + 1 < 4 ? a + 1 : redraw);

            LevelGenerator& g = LoadIdle(chunks);
            g.trackNames = c.names;
            g.maxTrackCount = 2;
            Track& first = First(g, "Rep A");
            // Seeds again just before the call, so the piece's first draw is the same as a above.
            Random::InitState(seed);
            first.GnerateNewTrack();
            EXPECT_EQ(TemplateName(*Pieces()[1]), chunks[expected]) << "seed " << seed;
            // The chunk's index is stored, not its name. The value from the previous seed is still
            // there and must be replaced.
            EXPECT_EQ(Prefs::GetInt("_track_piece_save_track11"), expected);
        }
    }
}

TEST_F(TrackTest, EveryPieceSwitchesOnTwoGatesAndStoresThemUnderItsPosition) {
    Register({.name = "Gated", .gates = 5});
    for (int seed = 0; seed < 20; ++seed) {
        Random::InitState(seed);
        LevelGenerator& g = Chain("Gated", 4);
        const std::vector<Track*> pieces = Pieces();
        size_t listed = 0;
        for (size_t i = 0; i < pieces.size(); ++i) {
            std::vector<GameObject*> on;
            for (const Ref<GameObject>& gate : pieces[i]->CheckPoints) {
                if (gate->activeSelf()) on.push_back(gate.get());
                // Gates that stay off must be linked to the manager as well.
                EXPECT_EQ(gate->GetComponent<CheckPoint>()->gameManager.get(), supervisor);
            }
            ASSERT_EQ(on.size(), 2u) << "seed " << seed << " piece " << i;
            // The list holds this piece's two gates next.
            EXPECT_EQ(g.checkPoints[listed].get(), on.front());
            EXPECT_EQ(g.checkPoints[listed + 1].get(), on.back());
            listed += 2;
            const std::string position = std::to_string(i + 1);
            const int a = Prefs::GetInt("_check_point_1_Gated" + position, -1);
            const int b = Prefs::GetInt("_check_point_2_Gated" + position, -1);
            EXPECT_LT(a, 4) << "the first draw never takes the last gate";
            // The keys keep the order of the draws, while the list follows the gate index. A
            // stored 3 and 1 therefore stand for gates 1 and 3 in the list.
            EXPECT_EQ(pieces[i]->CheckPoints[std::min(a, b)].get(), on.front());
            EXPECT_EQ(pieces[i]->CheckPoints[std::max(a, b)].get(), on.back());
        }
        EXPECT_EQ(g.checkPoints.size(), 8u);
    }
}

TEST_F(TrackTest, TheLastPieceShowsItsStoredPairWhenRestoringAndStoresANewOneOtherwise) {
    Register({.name = "Closing", .gates = 4});
    // Stored in descending order on purpose: the gates must still be listed as 1, then 3.
    Prefs::SetInt("_check_point_1_Closing1", 3);
    Prefs::SetInt("_check_point_2_Closing1", 1);
    LevelGenerator& g = LoadIdle({"Closing"});
    g.maxTrackCount = 1;
    Track& only = First(g, "Closing");
    only.LoadTrack();
    EXPECT_EQ(Snapshot().activeGates[0], (std::vector<int>{1, 3}));
    ASSERT_EQ(g.checkPoints.size(), 2u);
    EXPECT_EQ(g.checkPoints[0].get(), only.CheckPoints[1].get());
    // The last piece also moves the finish gate to its own gate point.
    EXPECT_EQ(gate->transform().position(), only.GameManagerPos->position());

    Prefs::DeleteAll();
    // From here on g and only belong to the scene that was replaced and must not be used.
    LevelGenerator& fresh = LoadIdle({"Closing"});
    fresh.maxTrackCount = 1;
    First(fresh, "Closing").LoadTrack();
    EXPECT_EQ(fresh.checkPoints.size(), 2u);
    EXPECT_TRUE(Prefs::HasKey("_check_point_1_Closing1"));
    EXPECT_NE(Prefs::GetInt("_check_point_1_Closing1"), Prefs::GetInt("_check_point_2_Closing1"));
}

TEST_F(TrackTest, ALoneGateIsListedOnceSoTheRunCanReachThreeStars) {
    Register({.name = "Lone", .gates = 1});
    LevelGenerator& g = Chain("Lone", 3);
    // One entry per piece. Three stars over three entries make 1.0 each; listing each gate twice
    // would give six entries and 0.5.
    ASSERT_EQ(g.checkPoints.size(), 3u);
    EXPECT_FLOAT_EQ(g.checkPoints[0]->GetComponent<CheckPoint>()->starAmount, 1.0f);
}

TEST_F(TrackTest, PiecesSharingTheDefaultKeysRebuildTheirOwnGates) {
    RegisterAll({{.name = "Shared A", .gates = 4, .sharedKeys = true},
                 {.name = "Shared B", .gates = 5, .sharedKeys = true}});
    Random::InitState(11);
    LoadLevel({"Shared A", "Shared B"});
    const LayoutSnapshot built = Snapshot();
    // A different seed, with the keys left in place: an equal layout then has to come from the
    // stored choices and not from repeated draws.
    Random::InitState(12);
    LoadLevel({"Shared A", "Shared B"});
    EXPECT_EQ(Snapshot(), built);
}

TEST_F(TrackTest, StartHidesTheSlotsOfPiecesWithoutTheBag) {
    Register({.name = "Hidden", .bags = 2});
    Chain("Hidden", 3);
    Track& piece = *Pieces()[0];
    // Something showed the holder again between the build and the first frame.
    piece.MoneyBags[0]->parentObject()->SetActive(true);
    Step();
    EXPECT_FALSE(piece.MoneyBags[0]->parentObject()->activeSelf());
}
}  // namespace
