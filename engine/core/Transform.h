#pragma once
/// Position, rotation and scale of a scene object, relative to its parent, and the hierarchy.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

enum class Space { World, Self };

class Transform final : public Component {
public:
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    /// Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const { return Quat::ToEuler(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quat::Euler(e)); }

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localEulerAngles() const { return Quat::ToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quat::Euler(e)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vec3::forward; }
    Vector3 right() const { return rotation() * Vec3::right; }
    Vector3 up() const { return rotation() * Vec3::up; }

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vec3::up);

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    /// Rotation only; scale does not apply to directions.
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
    Matrix4x4 localToWorldMatrix() const;

    Transform* parent() const { return parent_; }
    /// Re-parents; with worldPositionStays the world pose is kept, otherwise the local pose.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    /// The first direct child of that name, or a path "a/b/c" of names.
    Transform* Find(std::string_view nameOrPath) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    Transform* root();

    /// Grows whenever this transform or an ancestor moves; lets the physics and render layers
    /// notice moves made in code without comparing poses.
    unsigned long long hierarchyVersion() const;

    /// Move notices, so that a layer mirroring many still transforms need not poll them: while
    /// watched (once per `Watch`, until as many `Unwatch`), a move of this transform or of an
    /// ancestor, and a change of parent, puts the moved transform on a list that `TakeMoved`
    /// hands out and empties. Whoever takes it looks below each moved transform for the
    /// watched ones.
    void Watch();
    void Unwatch();
    bool watched() const { return watches_ > 0; }
    /// True when this transform or one below it is watched.
    bool watchedBelow() const { return watchedBelow_ > 0; }
    static void TakeMoved(std::vector<Transform*>& out);

    ~Transform() override;

private:
    friend class GameObject;
    friend class World;
    void Touch() {
        ++version_;
        if (watchedBelow_ > 0 && !movedQueued_) QueueMoved();
    }
    void QueueMoved();
    void AddWatchesAbove(int count);

    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    unsigned long long version_ = 1;
    int watches_ = 0;
    int watchedBelow_ = 0;  // watches of this transform and of all below it
    bool movedQueued_ = false;
    static inline std::vector<Transform*> moved_;
};
