/*
 * Walks the scene once and sorts what it finds into the lists that the shadow and scene passes
 * read. Gather skips inactive objects and disabled components, hands mesh renderers to AddMesh for
 * their world data, then orders the cameras and settles the post effect. Apart from the shared
 * mesh and material, the result holds raw pointers, so it must not outlive the scene's components.
 */
#include "engine/render/gl/SceneFrame.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostEffect.h"
#include "engine/render/TrailRenderer.h"

namespace {
void AddMesh(SceneFrame& f, GameObject& g, const MeshRenderer& r) {
    auto* filter = g.GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || !r.material || filter->mesh->triangles.empty()) return;
    Matrix4x4 model = g.transform().localToWorldMatrix();
    const Bounds& b = filter->mesh->bounds();
    // The length of each basis column is the world scale on that axis, parents included. Extents
    // of (1, 1, 1) scaled by 2 give a radius of about 3.46.
    Vector3 scale{glm::length(Vector3(model[0])), glm::length(Vector3(model[1])),
                  glm::length(Vector3(model[2]))};
    Vector3 center = Vector3(model * Vector4(b.center, 1.0f));
    f.meshes.push_back(
        {&r, filter->mesh, r.material, model, g.layer, center, glm::length(b.extents * scale)});
}
}  // namespace

SceneFrame SceneFrame::Gather(Scene& scene) {
    SceneFrame f;
    const PostEffect* anyPost = nullptr;
    // Every component of every object each frame: the class table, not dynamic_cast, answers.
    for (GameObject* g : scene.AllObjects()) {
        if (!g->activeInHierarchy()) continue;
        for (const auto& c : g->components()) {
            if (!c->enabled()) continue;
            Component* comp = c.get();
            if (auto* r = ComponentCast<MeshRenderer>::From(comp)) {
                AddMesh(f, *g, *r);
            } else if (auto* ps = ComponentCast<ParticleSystem>::From(comp)) {
                if (ps->particleCount() > 0) f.effects.push_back({ps, nullptr, g->layer});
            } else if (auto* tr = ComponentCast<TrailRenderer>::From(comp)) {
                if (tr->positionCount() > 1) f.effects.push_back({nullptr, tr, g->layer});
            } else if (auto* cam = ComponentCast<Camera>::From(comp)) {
                f.cameras.push_back(cam);
            } else if (auto* light = ComponentCast<Light>::From(comp)) {
                // The first enabled light in hierarchy order becomes the sun; later ones are
                // ignored.
                if (!f.sun) f.sun = light;
            } else if (auto* post = ComponentCast<PostEffect>::From(comp)) {
                if (!anyPost) anyPost = post;
            }
        }
    }
    std::stable_sort(f.cameras.begin(), f.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // The first effect found is only a fallback: an enabled one on the lowest-depth camera
    // replaces it, so the cameras must be sorted before front() is read.
    f.post = anyPost;
    if (!f.cameras.empty())
        if (auto* own = f.cameras.front()->GetComponent<PostEffect>(); own && own->enabled()) f.post = own;
    return f;
}
