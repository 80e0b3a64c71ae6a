#pragma once
// Fuses the mesh colliders of its object and its active children into the object's own mesh
// collider, in world coordinates, at start; the gathered colliders are switched off. Meant for an
// object at the origin without rotation or scale.
#include "engine/core/Behaviour.h"

class MeshCompositeCollider : public Behaviour {
protected:
    void Start() override;
};
