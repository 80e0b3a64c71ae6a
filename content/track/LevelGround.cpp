#include "content/track/LevelGround.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "content/Layers.h"
#include "content/track/MeshBuilder.h"
#include "content/track/TrackArt.h"
#include "content/track/TrackCentreLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {
// Smooth value noise on a lattice: the same land for the same place.
float Hash(int x, int z) {
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(z) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float Noise(float x, float z) {
    const int x0 = static_cast<int>(std::floor(x)), z0 = static_cast<int>(std::floor(z));
    const float fx = x - static_cast<float>(x0), fz = z - static_cast<float>(z0);
    const float sx = fx * fx * (3.0f - 2.0f * fx), sz = fz * fz * (3.0f - 2.0f * fz);
    const float a = Mathf::Lerp(Hash(x0, z0), Hash(x0 + 1, z0), sx);
    const float b = Mathf::Lerp(Hash(x0, z0 + 1), Hash(x0 + 1, z0 + 1), sx);
    return Mathf::Lerp(a, b, sz);
}

float Hills(float x, float z) {
    return Noise(x / 140.0f, z / 140.0f) * 0.65f + Noise(x / 55.0f, z / 55.0f) * 0.35f;
}

// Road points bucketed on a square grid as wide as the hills' reach, so the distance to the
// nearest one is looked up among the nine buckets around a place instead of the whole track.
// Beyond the reach the land is at full height whatever the distance, so that is all it needs.
class RoadBuckets {
public:
    RoadBuckets(const std::vector<Vector3>& road, const Vector3& lo, float reach)
        // A little wider than the reach, so rounding never puts a point within it two buckets away.
        : lo_(lo), size_(reach * 1.01f + 1.0f) {
        for (const Vector3& p : road) {
            columns_ = std::max(columns_, Index(p.x - lo.x) + 1);
            rows_ = std::max(rows_, Index(p.z - lo.z) + 1);
        }
        buckets_.resize(static_cast<size_t>(columns_ * rows_));
        for (const Vector3& p : road)
            buckets_[static_cast<size_t>(Index(p.z - lo.z) * columns_ + Index(p.x - lo.x))].push_back(p);
    }

    /// The distance to the nearest road point when it is under the reach; something at least
    /// the reach otherwise.
    float Distance(float x, float z) const {
        float best = std::numeric_limits<float>::max();
        // Points clearly farther than the best so far are passed over on their squared distance;
        // the margin keeps every point that hypot could still find nearer, so the land stays
        // exactly as hypot alone would make it.
        float bound = std::numeric_limits<float>::infinity();
        const int bx = Index(x - lo_.x), bz = Index(z - lo_.z);
        for (int j = std::max(bz - 1, 0); j <= std::min(bz + 1, rows_ - 1); ++j)
            for (int i = std::max(bx - 1, 0); i <= std::min(bx + 1, columns_ - 1); ++i)
                for (const Vector3& p : buckets_[static_cast<size_t>(j * columns_ + i)]) {
                    const float dx = p.x - x, dz = p.z - z;
                    if (dx * dx + dz * dz > bound) continue;
                    best = std::min(best, std::hypot(dx, dz));
                    bound = best * best * 1.00001f;
                }
        return best;
    }

private:
    int Index(float offset) const { return static_cast<int>(std::floor(offset / size_)); }

    Vector3 lo_;
    float size_;
    int columns_ = 1, rows_ = 1;
    std::vector<std::vector<Vector3>> buckets_;
};

Color GroundColour(float height01, float shade) {
    const Color meadow = Color::Hex(0x5f9a45), dry = Color::Hex(0x8a9a4c), stone = Color::Hex(0x8b857b);
    Color c = Color::Lerp(meadow, dry, shade);
    if (height01 > 0.6f) c = Color::Lerp(c, stone, Mathf::Clamp01((height01 - 0.6f) * 2.5f));
    return c;
}
}  // namespace

void LevelGround::Update() {
    if (built_) return;
    std::vector<Vector3> road;
    for (TrackCentreLine* line : FindObjectsOfType<TrackCentreLine>())
        for (const Vector3& p : line->points) road.push_back(line->transform().TransformPoint(p));
    if (road.empty()) return;  // the generator has not laid the track yet
    built_ = true;

    Vector3 lo = road.front(), hi = road.front();
    for (const Vector3& p : road) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const int nx = static_cast<int>((hi.x - lo.x + 2.0f * margin) / cell) + 1;
    const int nz = static_cast<int>((hi.z - lo.z + 2.0f * margin) / cell) + 1;
    const float x0 = lo.x - margin, z0 = lo.z - margin;
    const RoadBuckets nearby(road, lo, hillReach);
    std::vector<Vector3> grid(static_cast<size_t>((nx + 1) * (nz + 1)));
    for (int j = 0; j <= nz; ++j)
        for (int i = 0; i <= nx; ++i) {
            const float x = x0 + static_cast<float>(i) * cell, z = z0 + static_cast<float>(j) * cell;
            const float rise = Mathf::Clamp01((nearby.Distance(x, z) - flatReach) / (hillReach - flatReach));
            // Every road point is at least as high as the lowest, so the flat land follows that.
            const float y = lo.y - drop + rise * rise * hillHeight * Hills(x, z);
            grid[static_cast<size_t>(j * (nx + 1) + i)] = {x, y, z};
        }
    MeshBuilder land;
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i) {
            const auto at = [&](int di, int dj) {
                return grid[static_cast<size_t>((j + dj) * (nx + 1) + i + di)];
            };
            const Vector3 a = at(0, 0), b = at(0, 1), c = at(1, 1), d = at(1, 0);
            const float top = std::max({a.y, b.y, c.y, d.y}) - lo.y;
            const Color colour = GroundColour(top / hillHeight, Noise(a.x / 30.0f, a.z / 30.0f));
            land.Quad(a, b, c, d, colour);
        }
    // In world axes, as the road points are.
    GameObject& ground = gameObject().scene().Create("Terrain");
    ground.layer = kGroundLayer;
    ground.AddComponent<MeshFilter>().mesh = std::make_shared<Mesh>(land.Build("Terrain"));
    // Solid, so a car that leaves the road (off the start backwards, over a wall) lands on the
    // grass instead of falling through it under the world: as the grid of heights it is, the
    // same triangles as the quads, with no tree to build over thousands of them at every load.
    TerrainCollider& solid = ground.AddComponent<TerrainCollider>();
    solid.origin = {x0, 0.0f, z0};
    solid.columns = nx + 1;
    solid.rows = nz + 1;
    solid.cell = cell;
    auto heights = std::make_shared<std::vector<float>>();
    heights->reserve(grid.size());
    for (const Vector3& p : grid) heights->push_back(p.y);
    solid.heights = std::move(heights);
    MeshRenderer& renderer = ground.AddComponent<MeshRenderer>();
    renderer.material = TrackArt::Surface();
    // Far too big for the shadow map to be of use either way; the road and shoulders under the
    // car take its shadows, and skipping the lookups keeps the wide land cheap to draw.
    renderer.castShadows = false;
    renderer.receiveShadows = false;
}
