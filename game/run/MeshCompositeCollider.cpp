#include "game/run/MeshCompositeCollider.h"

#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"

namespace {
// A part's matrix in the axes of an object above it, from the local matrices between them:
// the same parts under the same piece give the very same mesh wherever the piece lies, where a
// round trip through world coordinates would leave a little rounding of its own in each.
Matrix4x4 RelativeTo(const Transform& part, const Transform& above) {
    Matrix4x4 m(1.0f);
    for (const Transform* t = &part; t && t != &above; t = t->parent())
        m = glm::translate(Matrix4x4(1.0f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
            glm::scale(Matrix4x4(1.0f), t->localScale()) * m;
    return m;
}
}  // namespace

void MeshCompositeCollider::Start() {
    MeshCollider* own = GetComponent<MeshCollider>();
    if (!own) {
        Debug::LogError("MeshCompositeCollider on " + gameObject().name + " needs a MeshCollider of its own");
        return;
    }
    // The parts are put in this object's axes, which are the world's for an object at the
    // origin and keep the result right anywhere else.
    std::vector<CombineInstance> parts;
    const std::vector<MeshCollider*> colliders = gameObject().GetComponentsInChildren<MeshCollider>();
    for (MeshCollider* c : colliders)
        if (c->sharedMesh) parts.push_back({c->sharedMesh.get(), RelativeTo(c->transform(), transform())});
    auto combined = std::make_shared<Mesh>(Mesh::Combine(parts));
    combined->name = gameObject().name + " (composite)";
    for (MeshCollider* c : colliders) c->SetEnabled(false);
    own->sharedMesh = std::move(combined);
    own->SetEnabled(true);
    own->Refresh();
}
