#pragma once
// A world with the physics system installed, stepped one fixed step per frame, and helpers that
// build the few objects the physics tests need.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "support/WorldFixture.h"

/// A flat square of `cells` x `cells` quads, `half` metres from the middle to each edge, at y 0.
std::shared_ptr<Mesh> FloorMesh(float half, int cells, float height = 0.0f);

/// Remembers every collision and trigger call it receives.
class ContactRecorder : public Behaviour {
public:
    struct Entry {
        bool trigger;
        std::string other;
        std::string tag;
        Vector3 relativeVelocity{0.0f};
        ContactPoint contact;
    };
    std::vector<Entry> entries;

    int Count(bool trigger) const;

protected:
    void OnCollisionEnter(const Collision& c) override;
    void OnTriggerEnter(Collider& other) override;
};

class PhysicsFixture : public WorldFixture {
protected:
    PhysicsFixture() : physics(world.AddSystem(std::make_unique<PhysicsWorld>())) {}

    /// Whole fixed steps, one per frame.
    void StepFixed(int steps = 1) { Step(steps, Time::fixedDeltaTime); }

    static GameObject& Box(Scene& s, const std::string& name, const Vector3& position,
                           const Vector3& size = Vec3::one);
    static Rigidbody& Body(GameObject& g, float mass = 1.0f);
    static GameObject& Floor(Scene& s, float half = 20.0f, int cells = 8);

    PhysicsWorld& physics;
};
