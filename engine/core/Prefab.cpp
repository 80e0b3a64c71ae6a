/*
 * Keeps builder functions by name and runs them to make new objects. Instantiate creates a root in
 * the world's target scene, places it, lets the builder fill it and then wakes the subtree. The
 * world's buildDepth counts nested calls, so a prefab instantiated inside another's builder does
 * not wake before the outermost call ends.
 */
#include "engine/core/Prefab.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace {
std::map<std::string, std::function<void(GameObject&)>>& Registry() {
    static std::map<std::string, std::function<void(GameObject&)>> r;
    return r;
}
}  // namespace

void Prefabs::Register(std::string name, std::function<void(GameObject&)> build) {
    // Registering a name again replaces its builder, while prefabs already handed out keep their
    // own copy.
    Registry()[std::move(name)] = std::move(build);
}

bool Prefabs::Has(const std::string& name) {
    return Registry().count(name) > 0;
}

Prefab Prefabs::Get(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Debug::LogError("Prefab '" + name + "' is not registered");
        return {name, nullptr};
    }
    return {name, it->second};
}

GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    World& w = *World::current();
    ++w.buildDepth;
    GameObject& root = w.targetScene().Create(prefab.name + "(Clone)");
    if (parent) root.transform().SetParent(parent, false);
    root.transform().SetPositionAndRotation(position, rotation);
    if (prefab.build) {
        // A std::exception from the builder stops here: skipping the decrement below would keep
        // later calls from reaching depth 0 and waking their objects. The partly built root is
        // still woken and returned.
        try {
            prefab.build(root);
        } catch (const std::exception& e) {
            Debug::LogError("building prefab " + prefab.name + " failed: " + e.what());
        }
    } else {
        Debug::LogError("Instantiate of an empty prefab '" + prefab.name + "'");
    }
    --w.buildDepth;
    if (w.buildDepth == 0) w.WakeSubtree(root);
    return root;
}

GameObject& Instantiate(const Prefab& prefab, Transform* parent) {
    Vector3 p = parent ? parent->position() : Vec3::zero;
    Quaternion r = parent ? parent->rotation() : Quat::identity;
    return Instantiate(prefab, p, r, parent);
}
