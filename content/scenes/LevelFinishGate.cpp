/*
 * Builds the finish gate as one object that carries the trigger, with posts and banner squares as
 * children. Since everything is placed relative to that root, moving the root moves the whole
 * gate. The width follows the road and kerb constants, so trigger, posts and banner widen
 * together.
 */
#include "content/scenes/LevelFinishGate.h"

#include <memory>

#include "content/Layers.h"
#include "content/tuning/TrackTuning.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace {
constexpr float kHalfSpan = TrackTuning::kRoadHalfWidth + TrackTuning::kKerbWidth + 0.6f;
constexpr float kHeight = 5.5f;
constexpr int kChecks = 14;

// Adds a mesh and a renderer but no collider, so the trigger on the root is the one collider built
// here.
void Part(Scene& scene, GameObject& gate, const char* name, const Vector3& size, const Vector3& at,
          std::shared_ptr<Material> material) {
    GameObject& g = scene.Create(name, &gate.transform());
    g.layer = kTrackLayer;
    g.transform().SetLocalPosition(at);
    g.AddComponent<MeshFilter>().mesh = std::make_shared<Mesh>(Primitives::Box(size));
    g.AddComponent<MeshRenderer>().material = std::move(material);
}
}  // namespace

GameObject& BuildFinishGate(Scene& scene) {
    GameObject& gate = scene.Create("Finish Gate");
    gate.layer = kTrackLayer;
    BoxCollider& trigger = gate.AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    // Lifted by half its height, the trigger reaches from the root's level up to 5.5.
    trigger.center = {0.0f, kHeight * 0.5f, 0.0f};
    trigger.size = {2.0f * kHalfSpan, kHeight, 1.5f};

    auto post = std::make_shared<Material>(Color::Hex(0xe8ecf0), "Finish Post");
    // The extra 0.35 is half a post's thickness, which puts the inner faces exactly at the
    // trigger's edges.
    for (float side : {-1.0f, 1.0f})
        Part(scene, gate, "Post", {0.7f, kHeight + 1.0f, 0.7f},
             {side * (kHalfSpan + 0.35f), (kHeight + 1.0f) * 0.5f, 0.0f}, post);
    // A chequered banner: alternating squares in two rows.
    auto light = std::make_shared<Material>(Color::Hex(0xf7f7f7), "Finish Light");
    auto dark = std::make_shared<Material>(Color::Hex(0x1b1f24), "Finish Dark");
    const float square = 2.0f * kHalfSpan / kChecks;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < kChecks; ++i) {
            const float x = -kHalfSpan + square * (static_cast<float>(i) + 0.5f);
            // The rows meet at y = 6: row 0 is centred half a square above, row 1 half a square
            // below. With squares of 1.0 the banner spans 5 to 7.
            const float y = kHeight + 0.5f - square * (static_cast<float>(row) + 0.5f) + square;
            Part(scene, gate, "Banner", {square, square, 0.3f}, {x, y, 0.0f}, (i + row) % 2 ? dark : light);
        }
    return gate;
}
