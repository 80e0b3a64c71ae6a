// The game's track pieces: what every piece carries, that the road and walls are where the centre
// line says, and that the chains the levels build join up and never run into themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/Layers.h"
#include "content/levels/LevelTable.h"
#include "content/track/TrackCentreLine.h"
#include "content/track/TrackPieces.h"
#include "content/tuning/TrackTuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/util/Random.h"
#include "game/run/CheckPoint.h"
#include "game/run/DiamondCollectable.h"
#include "game/run/LevelGenerator.h"
#include "game/run/MoneyCollectable.h"
#include "game/run/Track.h"
#include "support/WorldFixture.h"

namespace T = TrackTuning;

namespace {
// The per-piece tests loop over this list, and its size is also the number of fits each piece must
// carry, so a new template has to be added here too.
const std::vector<std::string> kPieces{T::kStraight, T::kLongStraight, T::kBendLeft,  T::kBendRight,
                                       T::kSBend,    T::kRamp,         T::kObstacles, T::kSpikes};

class TrackPiecesTest : public WorldFixture {
protected:
    TrackPiecesTest() {
        Prefs::UseMemory();
        Prefs::DeleteAll();
        RegisterLayers();
        RegisterTrackPieces();
        // The raycasts below need a physics system in the world; the piece tests also step it so
        // that colliders are in place.
        world.AddSystem(std::make_unique<PhysicsWorld>());
    }

    // Walks the Transforms because each object has exactly one, so an object is listed once
    // however many other components it has.
    static std::vector<GameObject*> Tagged(GameObject& root, const std::string& tag) {
        std::vector<GameObject*> out;
        for (Transform* t : root.GetComponentsInChildren<Transform>(true))
            if (t->gameObject().CompareTag(tag)) out.push_back(&t->gameObject());
        return out;
    }

    // The line's points are local to their piece. They have to be converted before they can be
    // compared with raycast hits or with the points of another piece.
    static std::vector<Vector3> WorldLine(const TrackCentreLine& line) {
        std::vector<Vector3> out;
        for (const Vector3& p : line.points) out.push_back(line.transform().TransformPoint(p));
        return out;
    }
};

TEST_F(TrackPiecesTest, EveryPieceCarriesItsParts) {
    for (const std::string& name : kPieces) {
        SCOPED_TRACE(name);
        // An empty scene for each name, so the piece of the previous round is gone.
        Load([](Scene&) {});
        GameObject& root = Instantiate(Prefabs::Get(name));
        Step(2);
        Track& track = *root.GetComponent<Track>();
        const TrackCentreLine& line = *root.GetComponent<TrackCentreLine>();
        ASSERT_GE(line.points.size(), 2u);
        // The piece is instantiated without a pose, so its local points can be compared with a
        // world position directly.
        EXPECT_LT(glm::distance(track.pos->position(), line.points.back()), 1e-3f);
        ASSERT_TRUE(track.GameManagerPos);

        // A fit for every piece, turning the successor by the piece's own turn.
        const Vector3 exit = line.points.back() - line.points[line.points.size() - 2];
        // The angle is measured from +z towards +x: a last segment of (0, 0, 1) gives 0 degrees,
        // (1, 0, 1) gives 45 and (-1, 0, 1) gives -45.
        const float turn = std::atan2(exit.x, exit.z) * Mathf::Rad2Deg;
        ASSERT_EQ(track.TrackSettings.size(), kPieces.size());
        for (const ::TrackSettings& fit : track.TrackSettings) EXPECT_NEAR(fit.Rotation.y, turn, 0.01f);

        ASSERT_GE(track.CheckPoints.size(), 3u);
        for (const Ref<GameObject>& gate : track.CheckPoints) {
            const CheckPoint& check = *gate->GetComponent<CheckPoint>();
            EXPECT_TRUE(check.Default && check.Failed && check.Correct);
            // Failed and Correct are each compared with Default, but not with one another.
            EXPECT_NE(check.Default, check.Failed);
            EXPECT_NE(check.Default, check.Correct);
            const std::vector<BoxCollider*> boxes = gate->GetComponents<BoxCollider>();
            // Exactly one box may be a trigger, and at least one other has to be solid.
            EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(), [](BoxCollider* b) { return b->isTrigger; }),
                      1);
            EXPECT_GE(std::count_if(boxes.begin(), boxes.end(), [](BoxCollider* b) { return !b->isTrigger; }),
                      1);
        }
        ASSERT_GE(track.MoneyBags.size(), 1u);
        for (const Ref<GameObject>& slot : track.MoneyBags) {
            ASSERT_GE(slot->childCount(), 2);
            // The order of the children is part of the rule: the bag comes first and its particle
            // system second.
            EXPECT_TRUE(slot->GetChild(0)->CompareTag("Money Bag"));
            EXPECT_TRUE(slot->GetChild(0)->GetComponent<BoxCollider>()->isTrigger);
            EXPECT_TRUE(slot->GetChild(0)->GetComponent<MeshRenderer>());
            EXPECT_TRUE(slot->GetChild(1)->GetComponent<ParticleSystem>());
        }
        EXPECT_FALSE(root.GetComponentsInChildren<MoneyCollectable>(true).empty());
        EXPECT_FALSE(root.GetComponentsInChildren<DiamondCollectable>(true).empty());
        EXPECT_EQ(Tagged(root, "Boost").size(), 1u);

        // The walls are fused into one collider by the time the piece runs.
        const std::vector<GameObject*> sides = Tagged(root, "Side");
        ASSERT_FALSE(sides.empty());
        // The first tagged object holds the fused mesh. The others keep their colliders, but
        // switched off, so no wall is present twice.
        const MeshCollider& walls = *sides.front()->GetComponent<MeshCollider>();
        EXPECT_TRUE(walls.enabled() && walls.sharedMesh);
        for (size_t i = 1; i < sides.size(); ++i)
            EXPECT_FALSE(sides[i]->GetComponent<MeshCollider>()->enabled());
    }
}

TEST_F(TrackPiecesTest, RoadAndWallsFollowTheCentreLine) {
    // With this mask the downward ray passes through walls, gates and hazards and reports the road
    // alone.
    const int ground = LayerMask::GetMask("Ground");
    for (const std::string& name : kPieces) {
        SCOPED_TRACE(name);
        Load([](Scene&) {});
        // The piece stands away from the origin and turned by 90 degrees, so geometry that ignored
        // the piece's pose would miss the line.
        GameObject& root =
            Instantiate(Prefabs::Get(name), {3.0f, 1.0f, -2.0f}, Quat::Euler(0.0f, 90.0f, 0.0f));
        Step(3);
        const TrackCentreLine& line = *root.GetComponent<TrackCentreLine>();
        const std::vector<Vector3> points = WorldLine(line);
        for (size_t i = 1; i < points.size(); ++i) {
            if (line.jump[i]) continue;  // the kicker and the air after it
            // Tests the middle of each segment. The ray starts 3 above it and is 6 long, so it
            // also finds a road that lies too low, and the height check then reports by how much.
            const Vector3 mid = (points[i - 1] + points[i]) * 0.5f;
            auto down = Physics::Raycast(mid + Vector3(0.0f, 3.0f, 0.0f), Vec3::down, 6.0f, ground);
            ASSERT_TRUE(down) << "no road at point " << i;
            EXPECT_NEAR(down->point.y, mid.y, 0.05f) << "point " << i;
            // Up crossed with the direction of travel points right: for travel along +z it gives
            // +x. Only this side of the road is probed.
            const Vector3 right = glm::normalize(glm::cross(Vec3::up, points[i] - points[i - 1]));
            // This ray has no mask, so it stops at whatever stands nearest. A hazard or a gate in
            // front of the wall is therefore accepted below as well.
            auto side = Physics::Raycast(mid + Vector3(0.0f, 0.6f, 0.0f), right, 20.0f);
            ASSERT_TRUE(side) << "no wall at point " << i;
            const GameObject& hit = side->collider->gameObject();
            EXPECT_TRUE(hit.CompareTag("Side") || hit.CompareTag("Spike") || hit.CompareTag("Damageable") ||
                        hit.GetComponent<CheckPoint>())
                << hit.name;
        }
    }
}

TEST_F(TrackPiecesTest, HazardPiecesCarryTheirHazards) {
    struct Case {
        std::string piece, tag;
    };
    for (const Case& c : std::vector<Case>{{T::kObstacles, "Damageable"}, {T::kSpikes, "Spike"}}) {
        Load([](Scene&) {});
        GameObject& root = Instantiate(Prefabs::Get(c.piece));
        // No frame has run yet, so the hazards must already be in the template and not be added
        // when the piece starts.
        const std::vector<GameObject*> hazards = Tagged(root, c.tag);
        ASSERT_FALSE(hazards.empty()) << c.piece;
        for (GameObject* h : hazards) EXPECT_TRUE(h->GetComponent<BoxCollider>()) << c.piece;
    }
    Load([](Scene&) {});
    const TrackCentreLine& ramp = *Instantiate(Prefabs::Get(T::kRamp)).GetComponent<TrackCentreLine>();
    // Counts flagged segments, not separate jumps; the ramp needs at least three of them.
    EXPECT_GE(std::count(ramp.jump.begin(), ramp.jump.end(), true), 3);
}

TEST_F(TrackPiecesTest, CopiesOfAPieceShareTheirMeshAndMaterial) {
    Load([](Scene&) {});
    GameObject& a = Instantiate(Prefabs::Get(T::kBendLeft));
    // The second copy has another pose on purpose: the mesh must not depend on where the piece
    // stands.
    GameObject& b = Instantiate(Prefabs::Get(T::kBendLeft), {0.0f, 0.0f, 100.0f});
    const GameObject& visualA = a.transform().Find("Visual")->gameObject();
    const GameObject& visualB = b.transform().Find("Visual")->gameObject();
    EXPECT_EQ(visualA.GetComponent<MeshFilter>()->mesh, visualB.GetComponent<MeshFilter>()->mesh);
    EXPECT_EQ(visualA.GetComponent<MeshRenderer>()->material, visualB.GetComponent<MeshRenderer>()->material);
}

// Every level's chains join piece to piece, and where a chain comes back across itself it passes
// well above or below.
TEST_F(TrackPiecesTest, LevelChainsJoinAndNeverRunIntoThemselves) {
    // Within this distance in plan two roads could touch: half a road and one wall from each side,
    // plus 1 of margin. With a half width of 5 and walls of 0.5, for example, it would be 2 * 5.5
    // + 1 = 12.
    const float reach = 2.0f * (T::kRoadHalfWidth + T::kWallThickness) + 1.0f;
    const float clearance = 5.0f;
    int crossings = 0;
    for (const LevelDef* level : LevelTable::AllLevels()) {
        for (int seed = 0; seed < 30; ++seed) {
            SCOPED_TRACE(level->name + " seed " + std::to_string(seed));
            // Without the wipe the generator could restore the layout saved in the previous round,
            // and the new seed would decide nothing.
            Prefs::DeleteAll();
            Random::InitState(seed);
            Load([&](Scene& scene) {
                LevelGenerator& g = scene.Create("Level Generator").AddComponent<LevelGenerator>();
                g.trackChunk = TrackChunkTable(level->chunks, level->pieceKey);
                for (TrackChunk& chunk : g.trackChunk) chunk.Rotation = {0.0f, 90.0f, 0.0f};
                g.RandMinTrackCount = level->minPieces;
                g.RandMaxTrackCount = level->maxPieces;
            });
            Step();
            std::vector<std::vector<Vector3>> lines;
            // The checks below take neighbours in this list as neighbours in the chain, so they
            // depend on the objects being found in placing order.
            for (TrackCentreLine* line : FindObjectsOfType<TrackCentreLine>())
                lines.push_back(WorldLine(*line));
            ASSERT_GE(static_cast<int>(lines.size()), level->minPieces);
            for (size_t i = 0; i + 1 < lines.size(); ++i) {
                const std::vector<Vector3>& a = lines[i];
                const std::vector<Vector3>& b = lines[i + 1];
                EXPECT_LT(glm::distance(a.back(), b.front()), 1e-3f) << "piece " << i;
                // Touching ends are not enough: the last segment of one piece and the first of the
                // next must also point the same way, or the road would have a kink.
                const float into = Vec3::Angle(a.back() - a[a.size() - 2], b[1] - b[0]);
                EXPECT_LT(into, 0.5f) << "piece " << i;
            }
            // Starts at i + 2 because direct neighbours share a joint, where the distance is zero
            // and the height check would fail.
            for (size_t i = 0; i < lines.size(); ++i)
                for (size_t j = i + 2; j < lines.size(); ++j)
                    for (const Vector3& p : lines[i])
                        for (const Vector3& q : lines[j]) {
                            // Compares positions in plan only. Two points within reach and 6 apart
                            // in height pass, while 4 apart in height fails.
                            if (std::hypot(p.x - q.x, p.z - q.z) >= reach) continue;
                            // Counts pairs of points, so a single crossing adds many. The total
                            // only shows that the height check was reached at all.
                            ++crossings;
                            ASSERT_GE(std::abs(p.y - q.y), clearance) << "pieces " << i << " and " << j;
                        }
        }
    }
    // Long levels do come back across themselves with these seeds; the check above saw them.
    EXPECT_GT(crossings, 0);
}
}  // namespace
