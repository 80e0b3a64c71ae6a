#pragma once
/// What one frame draws, gathered from the active scene in hierarchy order: visible mesh
/// renderers with their world matrices and bounding spheres, effects, cameras by depth, the
/// sun and the post effect.
#include <memory>
#include <vector>

#include "engine/math/Math.h"

class Camera;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class PostEffect;
class Scene;
class TrailRenderer;

struct MeshItem {
    const MeshRenderer* renderer;
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Matrix4x4 model;
    int layer;
    Vector3 center;
    float radius;
};

struct EffectItem {
    const ParticleSystem* particles = nullptr;
    const TrailRenderer* trail = nullptr;
    int layer = 0;
};

struct SceneFrame {
    std::vector<MeshItem> meshes;
    std::vector<EffectItem> effects;
    /// Enabled cameras, lowest depth first (ties in hierarchy order).
    std::vector<const Camera*> cameras;
    const Light* sun = nullptr;
    const PostEffect* post = nullptr;

    static SceneFrame Gather(Scene& scene);
};
