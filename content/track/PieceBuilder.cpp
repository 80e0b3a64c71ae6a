/*
 * Works in two stages: MakePieceGeometry sweeps cross-sections along a design's path samples and
 * bakes the meshes, then BuildPiece hangs the objects that use them under a given root. The meshes
 * are held by shared pointer, so many roots can be built from one PieceGeometry. Within BuildPiece
 * the Track component and the sounds come before the gates, bags and pickups, because those
 * helpers register with the one and keep pointers to the other. Anything set along the road goes
 * through PlaceOnLine, which works in the parent's local axes, so its parent has to share the
 * path's axes.
 */
#include "content/track/PieceBuilder.h"

#include "content/Layers.h"
#include "content/audio/SoundBank.h"
#include "content/track/TrackArt.h"
#include "content/track/TrackCentreLine.h"
#include "content/tuning/TrackTuning.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/run/CheckPoint.h"
#include "game/run/DiamondCollectable.h"
#include "game/run/MeshCompositeCollider.h"
#include "game/run/MoneyCollectable.h"
#include "game/run/RandomEnabler.h"
#include "game/run/Track.h"

namespace T = TrackTuning;

namespace {
const Color kAsphalt = Color::Hex(0x3b3f46);
const Color kAsphaltLight = Color::Hex(0x43474f);
const Color kKerbRed = Color::Hex(0xd9362b);
const Color kKerbWhite = Color::Hex(0xf0f0f0);
const Color kWall = Color::Hex(0x9aa3ad);
const Color kWallTop = Color::Hex(0xc9ced4);
const Color kGrass = Color::Hex(0x5a9a47);
const Color kUnderside = Color::Hex(0x2a2c30);

// Cross-sections are measured from the centre line: the road spans -W to W, the kerbs take the
// outermost K of it on both sides, and the walls stand outside it, from W to W + D.
constexpr float W = T::kRoadHalfWidth;
constexpr float K = T::kKerbWidth;
constexpr float H = T::kWallHeight;
constexpr float D = T::kWallThickness;

// Each run of consecutive road stretches, as [first, last] sample indices.
std::vector<std::pair<size_t, size_t>> RoadRuns(const std::vector<PathSample>& s) {
    // A sample's road flag describes the stretch that ends at it, so a run starts one sample
    // earlier, at i - 1. With flags road, road, road, gap, road, road the result is {0, 2} and {3,
    // 5}: sample 3 ends the gap and also begins the next run. The first sample's own flag is not
    // read, and a path of fewer than two samples gives no runs.
    std::vector<std::pair<size_t, size_t>> runs;
    for (size_t i = 1; i < s.size(); ++i) {
        if (!s[i].road) continue;
        if (!runs.empty() && runs.back().second == i - 1) {
            runs.back().second = i;
        } else {
            runs.push_back({i - 1, i});
        }
    }
    return runs;
}

// Four points from left to right: foot of the outer face, outer top edge, inner top edge, road
// edge. RightWall keeps the same left-to-right order, so its outer face comes last instead of
// first. SweepWall relies on the top being the middle pair in both.
std::vector<Profile> LeftWall() {
    return {{-W - D, -T::kRoadThickness, true}, {-W - D, H}, {-W, H}, {-W, 0.0f}};
}
std::vector<Profile> RightWall() {
    return {{W, 0.0f}, {W, H}, {W + D, H}, {W + D, -T::kRoadThickness, true}};
}

// Takes a profile of exactly the four-point form above and sweeps its three faces one by one,
// since a sweep has one colour rule for its whole width.
void SweepWall(MeshBuilder& b, const std::vector<PathSample>& s, size_t first, size_t last,
               const std::vector<Profile>& wall) {
    // Only the top of the wall is lighter.
    const auto colour = [](size_t) { return kWall; };
    b.Sweep(s, first, last, {wall[0], wall[1]}, colour);
    b.Sweep(s, first, last, {wall[1], wall[2]}, [](size_t) { return kWallTop; });
    b.Sweep(s, first, last, {wall[2], wall[3]}, colour);
}

// An empty builder yields null instead of an empty mesh. BuildPiece relies on this to leave out
// walls a design does not have: with nothing added to the sides, no "Pit Walls" object is made.
std::shared_ptr<Mesh> Shared(MeshBuilder& b, const std::string& name) {
    if (b.empty()) return nullptr;
    return std::make_shared<Mesh>(b.Build(name));
}

GameObject& Child(GameObject& parent, const std::string& name, int layer = kTrackLayer) {
    GameObject& g = parent.scene().Create(name, &parent.transform());
    g.layer = layer;
    return g;
}

// Mesh and material are shared, not copied, so changing either through one object shows on every
// object drawn with it.
void Draw(GameObject& g, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
          bool shadows = true) {
    g.AddComponent<MeshFilter>().mesh = std::move(mesh);
    MeshRenderer& r = g.AddComponent<MeshRenderer>();
    r.material = std::move(material);
    r.castShadows = shadows;
}

// A null mesh is accepted here; the parent of the walls is set up that way.
MeshCollider& Solid(GameObject& g, std::shared_ptr<Mesh> mesh) {
    MeshCollider& c = g.AddComponent<MeshCollider>();
    c.sharedMesh = std::move(mesh);
    return c;
}

AudioSource& Sound(GameObject& parent, const std::string& name, const char* clip) {
    AudioSource& a = Child(parent, name).AddComponent<AudioSource>();
    a.clip = SoundBank::Get().Clip(clip);
    a.playOnAwake = false;
    a.volume = 0.7f;
    return a;
}

// The continuous rate is zero, so the particles come solely from the one burst of 14 at time zero.
// It neither loops nor starts by itself: whoever holds the returned system has to play it.
ParticleSystem& Burst(GameObject& parent, const std::string& name, const Color& color) {
    ParticleSystem& ps = Child(parent, name).AddComponent<ParticleSystem>();
    ps.looping = false;
    ps.playOnAwake = false;
    ps.duration = 0.5f;
    ps.rateOverTime = 0.0f;
    ps.bursts = {{0.0f, 14}};
    ps.startLifetime = {0.4f, 0.8f};
    ps.startSpeed = {3.0f, 6.0f};
    ps.startSize = {0.15f, 0.35f};
    ps.startColor = color;
    ps.gravityModifier = 1.0f;
    ps.shape = ParticleShape::Sphere;
    ps.additive = true;
    return ps;
}

// Borrowed pointers to sources living under the piece's "Sounds" object. One set serves all gates
// and coins of the piece, and must not be used after those objects are gone.
struct PieceSounds {
    AudioSource* coin;
    AudioSource* gem;
    AudioSource* pass;
    AudioSource* fail;
};

PieceSounds MakeSounds(GameObject& root) {
    GameObject& holder = Child(root, "Sounds");
    // The values fill the struct by position and all have the same type, so a swapped pair would
    // still compile and play the wrong sound. Keep the order coin, gem, pass, fail.
    return {&Sound(holder, "Coin Sound", Sounds::kCoin), &Sound(holder, "Gem Sound", Sounds::kDiamond),
            &Sound(holder, "Pass Sound", Sounds::kCombo), &Sound(holder, "Fail Sound", Sounds::kHitClank)};
}

void AddGates(GameObject& root, Track& track, const PieceDesign& design, const PieceSounds& sounds) {
    const float h = T::kGateHeight;
    // Shares are fractions of the line's length: 0.5 on an 80 metre piece puts the gate 40 metres
    // in. Gates enter the track's list in the order of gateShares, so that order is also their
    // numbering.
    for (size_t i = 0; i < design.gateShares.size(); ++i) {
        GameObject& gate = PlaceOnLine(root, "Check Point " + std::to_string(i + 1), design.path,
                                       design.gateShares[i] * design.path.length());
        Draw(gate, TrackArt::GateArch(), TrackArt::GateDefault());
        // The trigger is as wide as the road and one metre deep. Its centre is at half height
        // because a box extends both ways from its centre, which puts its lower face on the road.
        BoxCollider& passage = gate.AddComponent<BoxCollider>();
        passage.isTrigger = true;
        passage.center = {0.0f, h / 2, 0.0f};
        passage.size = {2 * W, h, 1.0f};
        // The posts are solid, and their offset and thickness repeat the pillars of
        // TrackArt::GateArch. Change both together, or cars will hit something other than what is
        // drawn.
        for (float side : {-1.0f, 1.0f}) {
            BoxCollider& post = gate.AddComponent<BoxCollider>();
            post.center = {side * (W - 0.4f), h / 2, 0.0f};
            post.size = {0.4f, h, 0.4f};
        }
        CheckPoint& check = gate.AddComponent<CheckPoint>();
        check.Default = TrackArt::GateDefault();
        check.Failed = TrackArt::GateFailed();
        check.Correct = TrackArt::GateCorrect();
        check.sound = sounds.pass;
        check.FailSound = sounds.fail;
        track.CheckPoints.push_back(&gate);
    }
}

void AddBagSlots(GameObject& root, Track& track, const PieceDesign& design) {
    GameObject& holder = Child(root, "Money Bags");
    for (size_t i = 0; i < design.bagShares.size(); ++i) {
        GameObject& slot = PlaceOnLine(holder, "Bag Slot " + std::to_string(i + 1), design.path,
                                       design.bagShares[i] * design.path.length());
        // The car plays the burst on child 1 of the bag's parent when it takes the bag.
        GameObject& bag = Child(slot, "Money Bag");
        bag.tag = "Money Bag";
        Draw(bag, TrackArt::MoneyBag(), TrackArt::Pickup());
        BoxCollider& trigger = bag.AddComponent<BoxCollider>();
        trigger.isTrigger = true;
        // A height of 2.5 around a centre at 1 covers -0.25 to 2.25, so the trigger reaches a
        // little below the road surface.
        trigger.center = {0.0f, 1.0f, 0.0f};
        trigger.size = {3.0f, 2.5f, 2.0f};
        // Made after the bag so that it becomes the slot's second child, index 1. Another child
        // added to the slot before this one would shift it.
        Burst(slot, "Bag Burst", Color::Hex(0x7dff6a));
        // The track is given the slot, not the bag inside it.
        track.MoneyBags.push_back(&slot);
    }
}

void AddPickups(GameObject& root, const PiecePath& path, const PieceSounds& sounds) {
    const float length = path.length();
    GameObject& coins = PlaceOnLine(root, "Coins", path, T::kCoinShare * length);
    ParticleSystem& coinBurst = Burst(coins, "Coin Burst", Color::Hex(0xffd54a));
    // Coins follow the line one spacing apart, so a row bends with the road. Beyond the end of the
    // line the position is clamped, so a row that starts too late would pile its last coins on one
    // spot.
    for (int i = 0; i < T::kCoinsPerRow; ++i) {
        GameObject& coin =
            PlaceOnLine(root, "Coin", path, T::kCoinShare * length + T::kCoinSpacing * i, 0.0f, 1.0f);
        // The row's holder has an offset and heading of its own, while PlaceOnLine writes path
        // coordinates as local ones. Each coin is therefore placed under the root first and moved
        // to the holder afterwards; creating it there directly would apply the holder's offset
        // twice.
        coin.transform().SetParent(&coins.transform());
        Draw(coin, TrackArt::Coin(), TrackArt::Pickup(), false);
        SphereCollider& trigger = coin.AddComponent<SphereCollider>();
        trigger.isTrigger = true;
        // Far larger than the coin's own 0.5 radius. With the coin one metre up, the sphere
        // reaches from 0.3 below the road to 2.3 above it.
        trigger.radius = 1.3f;
        MoneyCollectable& pay = coin.AddComponent<MoneyCollectable>();
        pay.moneyAmount = T::kCoinAmount;
        pay.Effect = &coinBurst;
        pay.CollectSound = sounds.coin;
    }

    GameObject& gem = PlaceOnLine(root, "Diamond", path, T::kDiamondShare * length, T::kDiamondOffset, 1.2f);
    Draw(gem, TrackArt::Gem(), TrackArt::Pickup(), false);
    SphereCollider& gemTrigger = gem.AddComponent<SphereCollider>();
    gemTrigger.isTrigger = true;
    gemTrigger.radius = 1.3f;
    DiamondCollectable& gemPay = gem.AddComponent<DiamondCollectable>();
    gemPay.DiamondAmount = T::kDiamondAmount;
    gemPay.Effect = &Burst(root, "Diamond Burst", Color::Hex(0x6fe8ff));
    // The burst hangs on the root, so without this it would sit at the piece's origin instead of
    // at the gem. World positions are used on both sides, which holds wherever the root stands.
    gemPay.Effect->transform().SetPosition(gem.transform().position());
    gemPay.CollectSound = sounds.gem;

    GameObject& boost = PlaceOnLine(root, "Boost", path, T::kBoostShare * length, 0.0f, 0.02f);
    // No behaviour is attached to the pad; the tag is what marks it as a boost. The trigger below
    // has the pad's 3 by 3.2 footprint and rises 1.5 from it.
    boost.tag = "Boost";
    Draw(boost, TrackArt::BoostPad(), TrackArt::Pickup(), false);
    BoxCollider& boostTrigger = boost.AddComponent<BoxCollider>();
    boostTrigger.isTrigger = true;
    boostTrigger.center = {0.0f, 0.75f, 0.0f};
    boostTrigger.size = {3.0f, 1.5f, 3.2f};
}

void AddScenery(GameObject& root, const PiecePath& path) {
    GameObject& scenery = Child(root, "Scenery");
    RandomEnabler& random = scenery.AddComponent<RandomEnabler>();
    random.minToEnable = T::kSceneryMin;
    random.maxToEnable = T::kSceneryMax;
    for (int i = 0; i < T::kSceneryItems; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        // Clear of the road by more than a camera's reach, so no follower ends up inside a tree.
        const float lateral = side * (W + D + 8.0f + 3.0f * static_cast<float>(i % 3));
        // The half centres each item in its own equal slice of the line. Ten items on 100 metres
        // would stand at 5, 15, 25 and so on, so none falls on a seam between pieces.
        const float along = path.length() * (static_cast<float>(i) + 0.5f) / T::kSceneryItems;
        const bool tree = i % 3 != 2;
        GameObject& item = PlaceOnLine(scenery, tree ? "Tree" : "Rock", path, along, lateral);
        // Scenery stands on the ground, whatever the road does there.
        Vector3 at = item.transform().localPosition();
        at.y = path.At(along).ground;
        item.transform().SetLocalPosition(at);
        Draw(item, tree ? TrackArt::Tree() : TrackArt::Rock(),
             tree ? TrackArt::TreeSurface() : TrackArt::Surface());
        random.Items.push_back(&item);
    }
}
}  // namespace

PieceGeometry MakePieceGeometry(const PieceDesign& design) {
    const std::vector<PathSample>& s = design.path.samples();
    PieceParts parts;
    MeshBuilder left, right;
    // Sweeping run by run leaves a gap open: no deck, kerb, wall or shoulder is made between the
    // end of one run and the start of the next.
    for (auto [first, last] : RoadRuns(s)) {
        const auto stripe = [](size_t i) { return i % 2 ? kAsphalt : kAsphaltLight; };
        parts.visual.Sweep(s, first, last, {{-W + K, 0.0f}, {W - K, 0.0f}}, stripe);
        const auto kerb = [](size_t i) { return i % 2 ? kKerbRed : kKerbWhite; };
        parts.visual.Sweep(s, first, last, {{-W, 0.03f}, {-W + K, 0.03f}}, kerb);
        parts.visual.Sweep(s, first, last, {{W - K, 0.03f}, {W, 0.03f}}, kerb);
        const auto under = [](size_t) { return kUnderside; };
        // These points go from right to left, against the order used for the deck, which winds the
        // strip the other way.
        parts.visual.Sweep(s, first, last,
                           {{W + D, -T::kRoadThickness, true}, {-W - D, -T::kRoadThickness, true}}, under);
        const auto grass = [](size_t) { return kGrass; };
        parts.visual.Sweep(s, first, last,
                           {{-W - D - T::kShoulderWidth, -0.05f, true}, {-W - D, -0.05f, true}}, grass);
        parts.visual.Sweep(s, first, last, {{W + D, -0.05f, true}, {W + D + T::kShoulderWidth, -0.05f, true}},
                           grass);
        // The driving surface is one flat strip from edge to edge, so the kerbs' 0.03 step is seen
        // but not driven on. The mesh goes only to a collider, and its colour is never drawn.
        parts.road.Sweep(s, first, last, {{-W, 0.0f}, {W, 0.0f}}, under);
        SweepWall(left, s, first, last, LeftWall());
        SweepWall(right, s, first, last, RightWall());
    }
    // The hook is optional, and calling an empty std::function would throw. It has to run before
    // the meshes are built below, or its additions would be lost.
    if (design.shape) design.shape(design.path, parts);

    // The side walls keep meshes of their own, out of the merged visual, so the wall-shadow
    // setting reaches them; a ramp's pit faces are part of the ground's look.
    PieceGeometry g;
    g.wallLeft = Shared(left, design.name + " Wall Left");
    g.wallRight = Shared(right, design.name + " Wall Right");
    g.sides = Shared(parts.sides, design.name + " Sides");
    // Must come before the visual is built. The side faces end up in two meshes: the visual one
    // for drawing and their own for collision.
    if (g.sides) parts.visual.Add(*g.sides);
    g.visual = Shared(parts.visual, design.name);
    g.road = Shared(parts.road, design.name + " Road");
    return g;
}

GameObject& PlaceOnLine(GameObject& parent, const std::string& name, const PiecePath& path, float distance,
                        float lateral, float height) {
    // Only the heading turns the object, so on a ramp it stays upright instead of tilting with the
    // slope. At heading 90 the right-hand direction is -z, so a lateral of 2 moves it by -2 in z.
    const PathSample at = path.At(distance);
    GameObject& g = Child(parent, name);
    g.transform().SetLocalPosition(at.position + PiecePath::Right(at.heading) * lateral + Vec3::up * height);
    g.transform().SetLocalRotation(Quat::Euler(0.0f, at.heading, 0.0f));
    return g;
}

void BuildPiece(GameObject& root, const PieceDesign& design, const PieceGeometry& geometry,
                const std::vector<std::string>& successors) {
    root.layer = kTrackLayer;
    Track& track = root.AddComponent<Track>();
    // The keys depend on the design's name alone, so all copies of one kind share the same two
    // entries.
    track.checkPoint_1SaveKey = "_check_point_1_" + design.name;
    track.checkPoint_2SaveKey = "_check_point_2_" + design.name;
    const PathSample& end = design.path.end();
    // Every successor gets the same entry apart from its name: no offset, and the heading with
    // which this piece's line ends.
    for (const std::string& name : successors)
        track.TrackSettings.push_back({name, Vec3::zero, {0.0f, end.heading, 0.0f}});

    // Sits on the last sample, turned to the final heading, which is the pose where the line of a
    // following piece can begin.
    GameObject& attach = PlaceOnLine(root, "Track Pos", design.path, design.path.length());
    track.pos = &attach.transform();
    GameObject& finish =
        PlaceOnLine(root, "Finish Point", design.path, design.path.length() - T::kGateFromEnd);
    track.GameManagerPos = &finish.transform();

    TrackCentreLine& line = root.AddComponent<TrackCentreLine>();
    line.halfWidth = W;
    // points and jump run in parallel, one entry per sample, and include the samples over gaps, so
    // the line is unbroken where the road is not.
    for (const PathSample& s : design.path.samples()) {
        line.points.push_back(s.position);
        line.jump.push_back(s.jump);
    }

    Draw(Child(root, "Visual"), geometry.visual, TrackArt::Surface());
    // The one object made here on the ground layer; it has a collider and no renderer, while
    // "Visual" has the reverse.
    Solid(Child(root, "Road", kGroundLayer), geometry.road);

    GameObject& walls = Child(root, "Walls");
    walls.tag = "Side";
    walls.AddComponent<MeshCompositeCollider>();
    // The parent's own collider starts without a mesh, beside the composite component; the
    // separate wall meshes go on the children below.
    Solid(walls, nullptr);
    const struct {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        bool drawn;
    } parts[] = {{"Wall Left", geometry.wallLeft, true},
                 {"Wall Right", geometry.wallRight, true},
                 {"Pit Walls", geometry.sides, false}};
    // The pit walls are not drawn here because their faces are already merged into the visual
    // mesh; a renderer would draw them twice.
    for (const auto& [name, mesh, drawn] : parts) {
        if (!mesh) continue;
        GameObject& wall = Child(walls, name);
        wall.tag = "Side";
        Solid(wall, mesh);
        if (drawn) Draw(wall, mesh, TrackArt::Surface());
    }

    const PieceSounds sounds = MakeSounds(root);
    AddGates(root, track, design, sounds);
    AddBagSlots(root, track, design);
    AddPickups(root, design.path, sounds);
    AddScenery(root, design.path);
    // Runs last, so a design's own objects are added to an otherwise complete piece.
    if (design.props) design.props(design.path, root);
}
