// The land laid around a track: flat just under the road near it, rising with the distance, and
// the same land for the same track (a committed hash of the terrain's vertices).
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "content/track/LevelGround.h"
#include "content/track/TrackCentreLine.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "support/Golden.h"
#include "support/WorldFixture.h"

namespace {
class LevelGroundTest : public WorldFixture {
protected:
    // Two pieces, the second turned and raised, so the land follows world points; the reaches
    // are short next to the track's extent so most of the land is far from any road point.
    void SetUp() override {
        Load([&](Scene& s) {
            GameObject& first = s.Create("Piece A");
            first.AddComponent<TrackCentreLine>().points = {{0, 0, 0}, {0, 0, 40}, {10, 1, 80}, {30, 2, 110}};
            GameObject& second = s.Create("Piece B");
            second.transform().SetPosition({30, 2, 110});
            second.transform().SetRotation(Quat::Euler(0, 90, 0));
            second.AddComponent<TrackCentreLine>().points = {{0, 0, 0}, {0, -1, 60}, {-20, -1, 120}};
            ground = &s.Create("Ground").AddComponent<LevelGround>();
            ground->margin = 60.0f;
            ground->cell = 6.0f;
            ground->flatReach = 8.0f;
            ground->hillReach = 35.0f;
        });
        Step();
        GameObject* terrain = GameObject::Find("Terrain");
        ASSERT_NE(terrain, nullptr);
        vertices = terrain->GetComponent<MeshFilter>()->mesh->vertices;
        ASSERT_FALSE(vertices.empty());
        for (auto* line : FindObjectsOfType<TrackCentreLine>())
            for (const Vector3& p : line->points) road.push_back(line->transform().TransformPoint(p));
    }

    float DistanceToRoad(const Vector3& v) const {
        float best = std::numeric_limits<float>::max();
        for (const Vector3& p : road) best = std::min(best, std::hypot(p.x - v.x, p.z - v.z));
        return best;
    }

    LevelGround* ground = nullptr;
    std::vector<Vector3> vertices;
    std::vector<Vector3> road;
};

TEST_F(LevelGroundTest, LandIsFlatUnderTheRoadAndRisesAwayFromIt) {
    const float lowest =
        std::min_element(road.begin(), road.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
    int flat = 0, hills = 0;
    for (const Vector3& v : vertices) {
        const float d = DistanceToRoad(v);
        if (d <= ground->flatReach) {
            EXPECT_FLOAT_EQ(v.y, lowest - ground->drop) << v.x << ", " << v.z;
            ++flat;
        } else if (d >= ground->hillReach && v.y > lowest - ground->drop + 1.0f) {
            ++hills;
        }
    }
    EXPECT_GT(flat, 10);
    EXPECT_GT(hills, 100);
}

TEST_F(LevelGroundTest, TheSameTrackGetsTheSameLand) {
    EXPECT_GOLDEN("level-ground", Golden::Hash(vertices.data(), vertices.size() * sizeof(Vector3)));
}
}  // namespace
