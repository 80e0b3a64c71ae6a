#pragma once
/// Prefabs are named builder functions; `Instantiate` builds a fresh copy in the active scene.
#include <functional>
#include <string>

#include "engine/math/Math.h"

class GameObject;
class Transform;

struct Prefab {
    std::string name;
    /// Fills the new root object (named after the prefab) with components and children.
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

class Prefabs {
public:
    static void Register(std::string name, std::function<void(GameObject&)> build);
    /// The registered prefab, or an empty one (with an error logged) when the name is unknown.
    static Prefab Get(const std::string& name);
    static bool Has(const std::string& name);
};

/// Builds the prefab at that pose; the new objects wake together once all are built.
GameObject& Instantiate(const Prefab& prefab, const Vector3& position = Vec3::zero,
                        const Quaternion& rotation = Quat::identity, Transform* parent = nullptr);
GameObject& Instantiate(const Prefab& prefab, Transform* parent);
