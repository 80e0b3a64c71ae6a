/*
 * Builds the designs of the eight track pieces and registers each as a prefab, then wraps those
 * prefabs into level chunk tables. A design pairs a path with gate and bag shares and, where
 * needed, a hook that adds geometry or props. Geometry is made from the design when a piece is
 * first built and shared by later copies. RegisterTrackPieces has to run before TrackChunkTable,
 * which looks the prefabs up by name at once and adds the level's save keys after each build.
 */
#include "content/track/TrackPieces.h"

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "content/Layers.h"
#include "content/track/PieceBuilder.h"
#include "content/track/TrackArt.h"
#include "content/tuning/TrackTuning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/Track.h"

namespace T = TrackTuning;

namespace {
// Shares of the piece's length, so they scale with it: on the 40 m straight the gates stand at 12,
// 22 and 31.2 m.
const std::vector<float> kGates(T::kGateShares.begin(), T::kGateShares.end());
const std::vector<float> kBags(T::kBagShares.begin(), T::kBagShares.end());

// The last two fields, the extra-geometry hook and the props hook, stay empty; Designs sets props
// afterwards on the pieces that need them.
PieceDesign Plain(const std::string& name, PiecePath path) {
    return {name, std::move(path), kGates, kBags, {}, {}};
}

// Degrees are negative to the left, so the sign flips to make left turns climb: -60 gives +2.5 m,
// +60 gives -2.5 m.
float Climb(float degrees) {
    return -degrees * T::kClimbPerDegree;
}

PieceDesign Bend(const std::string& name, float degrees) {
    return Plain(
        name,
        PiecePath().Straight(T::kLeadIn).Arc(degrees, T::kBendRadius, Climb(degrees)).Straight(T::kRunOut));
}

// The pit under the jump (the ramp runs straight along +z): a floor to land in when short, the
// kicker's back, the landing's face and the pit's sides.
void RampPit(const PiecePath& path, PieceParts& parts) {
    // The path must contain a gap with road before it, because the edges are found by scanning the
    // samples for the road flag.
    const std::vector<PathSample>& s = path.samples();
    size_t gap = 1;
    while (gap < s.size() && s[gap].road) ++gap;
    // Ends on the last sample without road, which is where the gap meets the landing, while the
    // lip is the last sample with road before the gap.
    size_t landing = gap;
    while (landing + 1 < s.size() && !s[landing + 1].road) ++landing;
    const PathSample& lip = s[gap - 1];
    const PathSample& land = s[landing];
    // Includes the wall thickness (7 + 0.5 = 7.5 m), so the pit is as wide as the road and its
    // walls together.
    const float w = T::kRoadHalfWidth + T::kWallThickness;
    const float y = -T::kPitDepth;
    const float z0 = lip.position.z, z1 = land.position.z;
    const Color floor = Color::Hex(0x24262b), face = Color::Hex(0x7d848c);
    parts.road.Quad({-w, y, z0}, {-w, y, z1}, {w, y, z1}, {w, y, z0}, floor);
    parts.visual.Quad({-w, y, z0}, {-w, y, z1}, {w, y, z1}, {w, y, z0}, floor);
    // The corner order turns each of these faces towards the inside of the pit; the lip and
    // landing quads therefore run in opposite directions across x. Keep that order when changing a
    // corner.
    parts.sides.Quad({-w, lip.position.y, z0}, {-w, y, z0}, {w, y, z0}, {w, lip.position.y, z0}, face);
    parts.sides.Quad({w, land.position.y, z1}, {w, y, z1}, {-w, y, z1}, {-w, land.position.y, z1}, face);
    parts.sides.Quad({-w, y, z0}, {-w, 0.0f, z0}, {-w, 0.0f, z1}, {-w, y, z1}, face);
    parts.sides.Quad({w, 0.0f, z0}, {w, y, z0}, {w, y, z1}, {w, 0.0f, z1}, face);
}

// The path is about 70 m long: kicker from 14 to 26 m, gap to 34 m, landing slope to 48 m. Its own
// gate shares put gates near 7, 50 and 60 m, clear of all three; the common shares would put one
// at 38.5 m, on the landing slope. Recheck the shares after changing any length.
PieceDesign Ramp() {
    PiecePath path;
    path.Straight(T::kRampRunUp)
        .Straight(T::kKickerLength, T::kKickerHeight, true)
        .Gap(T::kGapLength, T::kLandingHeight)
        .Straight(T::kLandingLength, -T::kLandingHeight)
        .Straight(T::kRunOut + 4.0f);
    return {T::kRamp, std::move(path), {0.1f, 0.72f, 0.86f}, {0.3f, 0.78f}, RampPit, {}};
}

// Places a tagged box obstacle on the path. The mesh and the collider are independent, so `size`
// has to be kept in step with the mesh by hand.
GameObject& Hazard(GameObject& root, const std::string& name, const std::string& tag, const PiecePath& path,
                   float distance, float lateral, std::shared_ptr<Mesh> mesh, const Vector3& size) {
    GameObject& g = PlaceOnLine(root, name, path, distance, lateral);
    g.tag = tag;
    g.layer = kTrackLayer;
    g.AddComponent<MeshFilter>().mesh = std::move(mesh);
    g.AddComponent<MeshRenderer>().material = TrackArt::Surface();
    BoxCollider& box = g.AddComponent<BoxCollider>();
    // Raised by half its height so the box stands on the object's origin instead of being sunk
    // halfway into the road.
    box.center = {0.0f, size.y / 2, 0.0f};
    box.size = size;
    return g;
}

// Starts on the negative side and alternates: 14 m at -4.2, 22 m at +4.2, and so on to 46 m at
// -4.2, within the 60 m piece.
void Barriers(const PiecePath& path, GameObject& root) {
    for (int i = 0; i < T::kObstacleCount; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        Hazard(root, "Obstacle", "Damageable", path, 14.0f + 8.0f * static_cast<float>(i),
               side * T::kObstacleOffset, TrackArt::Barrier(), {1.0f, 1.2f, 1.0f});
    }
}

// The field runs from 16 to 44 m of the 60 m piece, leaving room to enter and leave it.
constexpr float kSpikeStart = 16.0f;
constexpr float kSpikeLength = 28.0f;
constexpr int kSpikeColumns = 4;

// Merges 4 x 28 tiles, spaced a metre apart, into one mesh, so a strip is one object instead of
// 112. The result is kept in a static and shared by both sides and every copy of the piece.
std::shared_ptr<Mesh> SpikeField() {
    static std::shared_ptr<Mesh> field;
    if (field) return field;
    MeshBuilder b;
    const std::shared_ptr<Mesh> tile = TrackArt::SpikeStrip();
    // Offsets centre the tiles on the mesh origin, x from -1.5 to 1.5 and z from -13.5 to 13.5,
    // which matches the centred collider in SpikeStrips.
    for (int x = 0; x < kSpikeColumns; ++x)
        for (int z = 0; z < static_cast<int>(kSpikeLength); ++z)
            b.Add(*tile, glm::translate(Matrix4x4(1.0f), Vector3(x - (kSpikeColumns - 1) * 0.5f, 0.0f,
                                                                 z - (kSpikeLength - 1) * 0.5f)));
    field = std::make_shared<Mesh>(b.Build("Spike Field"));
    return field;
}

void SpikeStrips(const PiecePath& path, GameObject& root) {
    // Centre of a strip: 3.2 + 2 - 0.1 = 5.1 m. With a width of 4 m it reaches 7.1 m, just past
    // the road edge at 7 m, so no free lane remains along the wall.
    const float lateral = T::kSpikeClearance + kSpikeColumns * 0.5f - 0.1f;
    for (float side : {-1.0f, 1.0f})
        Hazard(root, side < 0 ? "Spikes Left" : "Spikes Right", "Spike", path, kSpikeStart + kSpikeLength / 2,
               side * lateral, SpikeField(), {static_cast<float>(kSpikeColumns), 1.0f, kSpikeLength});
}

std::vector<PieceDesign> Designs() {
    std::vector<PieceDesign> d;
    d.push_back(Plain(T::kStraight, PiecePath().Straight(T::kStraightLength)));
    d.push_back(Plain(T::kLongStraight, PiecePath().Straight(T::kLongStraightLength)));
    d.push_back(Bend(T::kBendLeft, -T::kBendDegrees));
    d.push_back(Bend(T::kBendRight, T::kBendDegrees));
    d.push_back(Plain(T::kSBend, PiecePath()
                                     .Straight(T::kLeadIn)
                                     .Arc(-T::kSBendDegrees, T::kSBendRadius, Climb(-T::kSBendDegrees))
                                     .Arc(T::kSBendDegrees, T::kSBendRadius, Climb(T::kSBendDegrees))
                                     .Straight(T::kRunOut)));
    d.push_back(Ramp());
    PieceDesign obstacles = Plain(T::kObstacles, PiecePath().Straight(T::kHazardLength));
    obstacles.props = Barriers;
    d.push_back(std::move(obstacles));
    PieceDesign spikes = Plain(T::kSpikes, PiecePath().Straight(T::kHazardLength));
    spikes.props = SpikeStrips;
    d.push_back(std::move(spikes));
    return d;
}
}  // namespace

void RegisterTrackPieces() {
    std::vector<PieceDesign> designs = Designs();
    std::vector<std::string> names;
    // Names are collected before the next loop, which moves the designs away and would leave the
    // names unreliable.
    for (const PieceDesign& d : designs) names.push_back(d.name);
    for (PieceDesign& d : designs) {
        auto design = std::make_shared<PieceDesign>(std::move(d));
        auto geometry = std::make_shared<PieceGeometry>();
        Prefabs::Register(design->name, [design, geometry, names](GameObject& root) {
            // An unset `visual` means not built yet. The lambda holds a shared pointer, so copies
            // of the prefab fill and reuse the same geometry.
            if (!geometry->visual) *geometry = MakePieceGeometry(*design);
            BuildPiece(root, *design, *geometry, names);
        });
    }
}

std::vector<TrackChunk> TrackChunkTable(const std::vector<std::string>& pieces, const std::string& pieceKey) {
    std::vector<TrackChunk> table;
    for (const std::string& name : pieces) {
        const Prefab piece = Prefabs::Get(name);
        Prefab keyed{name, [piece, pieceKey, name](GameObject& root) {
                         // The piece is built first because its Track component has to exist
                         // before the keys can be set. With the key "A", a Ramp gets
                         // "A_check_point_1_Ramp"; a name listed twice in one table would share
                         // its checkpoint keys.
                         if (piece) piece.build(root);
                         if (Track* track = root.GetComponent<Track>()) {
                             track->saveKey = pieceKey;
                             track->checkPoint_1SaveKey = pieceKey + "_check_point_1_" + name;
                             track->checkPoint_2SaveKey = pieceKey + "_check_point_2_" + name;
                         }
                     }};
        table.push_back({keyed, Vec3::zero, Vec3::zero});
    }
    return table;
}
