#include "game/run/MeshCompositeCollider.h"

#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"

void MeshCompositeCollider::Start() {
    MeshCollider* own = GetComponent<MeshCollider>();
    if (!own) {
        Debug::LogError("MeshCompositeCollider on " + gameObject().name + " needs a MeshCollider of its own");
        return;
    }
    // The parts are put in world coordinates and then brought into this object's axes, which
    // are the world's for an object at the origin and keep the result right anywhere else.
    const Matrix4x4 worldToLocal = glm::inverse(transform().localToWorldMatrix());
    std::vector<CombineInstance> parts;
    const std::vector<MeshCollider*> colliders = gameObject().GetComponentsInChildren<MeshCollider>();
    for (MeshCollider* c : colliders)
        if (c->sharedMesh)
            parts.push_back({c->sharedMesh.get(), worldToLocal * c->transform().localToWorldMatrix()});
    auto combined = std::make_shared<Mesh>(Mesh::Combine(parts));
    combined->name = gameObject().name + " (composite)";
    for (MeshCollider* c : colliders) c->SetEnabled(false);
    own->sharedMesh = std::move(combined);
    own->SetEnabled(true);
    own->Refresh();
}
