#pragma once
/// A triangle mesh collider. Static or on a kinematic body it collides with its triangles; on a
/// moving (non-kinematic) body, or as a trigger, it uses the mesh's convex hull, as does `convex`.
/// Assigning another mesh, or editing the mesh and calling its MarkModified, rebuilds the shape
/// at the next physics step.
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

class MeshCollider final : public Collider {
public:
    std::shared_ptr<Mesh> sharedMesh;
    bool convex = false;

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Mesh;
        s.mesh = sharedMesh;
        s.meshVersion = sharedMesh ? sharedMesh->version() : 0;
        s.convex = convex;
        return s;
    }
};
