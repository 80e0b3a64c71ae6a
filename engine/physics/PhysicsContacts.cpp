// Turning Bullet's contact manifolds into OnCollisionEnter and OnTriggerEnter calls.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

using namespace physics_detail;

namespace {
struct Touch {
    std::pair<int, int> key;
    ColliderSlot* a;
    ColliderSlot* b;
    Vector3 point;
    Vector3 normalTowardsA;
    float separation;
};

// One side of a new contact, ready to deliver after Bullet's data may have changed.
struct Event {
    Ref<GameObject> receiver;
    Ref<Collider> other;
    bool trigger;
    Collision collision;
};

Vector3 StepVelocity(const ColliderSlot& c, const Vector3& point) {
    return c.body ? c.body->StepVelocityAt(point) : Vector3(0.0f);
}

Event Side(const ColliderSlot& self, const ColliderSlot& other, const Touch& t, const Vector3& normal) {
    Collider& collider = *self.collider;
    Event e{self.body ? Ref<GameObject>(self.body->rb->gameObject()) : Ref<GameObject>(collider.gameObject()),
            Ref<Collider>(*other.collider),
            self.trigger || other.trigger,
            {}};
    if (!e.trigger) {
        e.collision.collider = other.collider;
        e.collision.rigidbody = other.body ? Ref<Rigidbody>(*other.body->rb) : Ref<Rigidbody>();
        e.collision.relativeVelocity = StepVelocity(other, t.point) - StepVelocity(self, t.point);
        e.collision.contacts.push_back({t.point, normal, t.separation});
    }
    return e;
}

void Deliver(const Event& e) {
    // An object that an earlier call of this step switched off hears nothing more; the other
    // side of its contact still hears of it (a pickup that hides itself is still picked up).
    if (!e.receiver || !e.receiver->activeInHierarchy() || !e.other) return;
    std::vector<Ref<Behaviour>> targets;
    for (const auto& c : e.receiver->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(*b);
    for (const Ref<Behaviour>& b : targets) {
        if (!b || !b->isActiveAndEnabled()) continue;
        if (e.trigger)
            b->DeliverTriggerEnter(*e.other);
        else
            b->DeliverCollisionEnter(e.collision);
    }
}
}  // namespace

void PhysicsWorld::Impl::ReportContacts() {
    std::vector<Touch> now;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const auto* owner0 = static_cast<const Owner*>(m->getBody0()->getUserPointer());
        const auto* owner1 = static_cast<const Owner*>(m->getBody1()->getUserPointer());
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            ColliderSlot* a = owner0->Part(p.m_index0);
            ColliderSlot* b = owner1->Part(p.m_index1);
            if (!a || !b || a == b) continue;
            // Solid contacts count from Bullet's contact distance, as the solver acts on them;
            // a trigger needs a real overlap.
            if ((a->trigger || b->trigger) && p.getDistance() > 0.0f) continue;
            Vector3 normal = ToVec(p.m_normalWorldOnB);
            if (a->serial > b->serial) {
                std::swap(a, b);
                normal = -normal;
            }
            const Vector3 point = ToVec((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            now.push_back({{a->serial, b->serial}, a, b, point, normal, p.getDistance()});
        }
    }
    std::stable_sort(now.begin(), now.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
    now.erase(
        std::unique(now.begin(), now.end(), [](const Touch& x, const Touch& y) { return x.key == y.key; }),
        now.end());

    std::vector<Event> events;
    for (const Touch& t : now) {
        if (std::binary_search(touching.begin(), touching.end(), t.key)) continue;
        events.push_back(Side(*t.a, *t.b, t, t.normalTowardsA));
        events.push_back(Side(*t.b, *t.a, t, -t.normalTowardsA));
    }
    touching.clear();
    for (const Touch& t : now) touching.push_back(t.key);
    for (const Event& e : events) Deliver(e);
}
