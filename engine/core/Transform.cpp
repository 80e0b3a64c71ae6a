/*
 * Stores each pose relative to the parent and works out world values on demand by walking up the
 * parent chain, so nothing is cached and moving a parent needs no update of its children. World
 * setters convert to local values and end in the local setters, which call Touch to raise the
 * version and, where something at or below is watched, queue a move notice. Watch counts are kept
 * along the whole ancestor chain, so Touch decides from one number.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Solves parent rotation * local = q for the local part; the inverse must stand on the left
// because quaternion products do not commute.
void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Touch();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalised on every write, so rounding from repeated Rotate calls cannot build up into a
    // non-unit rotation.
    localRotation_ = glm::normalize(q);
    Touch();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Touch();
}

// A per-axis product that ignores rotation, so it does not describe the skew a rotated child gets
// under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion q = Quat::Euler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    Quaternion q = Quat::AngleAxis(degrees, axis);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 dir = worldPoint - position();
    // A target at this very position gives no direction, so the rotation stays as it is.
    if (glm::length(dir) > 1e-6f) SetRotation(Quat::LookRotation(dir, worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position 10, a local 3 becomes
    // 16.
    Vector3 local = localPosition_ + localRotation_ * (localScale_ * p);
    return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vector3 v = glm::inverse(localRotation_) * (inParent - localPosition_);
    // A zero scale axis counts as 1 to avoid dividing by zero; the flattened coordinate cannot be
    // recovered.
    auto safe = [](float s) { return s != 0.0f ? s : 1.0f; };
    return v / Vector3(safe(localScale_.x), safe(localScale_.y), safe(localScale_.z));
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(Matrix4x4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (Transform* t = newParent; t; t = t->parent_)
        if (t == this) return;  // would make a cycle
    // Read before the links change, because both are computed through parent_.
    Vector3 p = position();
    Quaternion r = rotation();
    Scene& scene = gameObject().scene();
    auto& fromList = parent_ ? parent_->children_ : scene.roots_;
    std::erase(fromList, this);
    // The whole subtree's watches leave the old ancestors here and join the new ones below; each
    // call must run while parent_ points at the matching chain.
    AddWatchesAbove(-watchedBelow_);
    parent_ = newParent;
    AddWatchesAbove(watchedBelow_);
    (parent_ ? parent_->children_ : scene.roots_).push_back(this);
    // Position and rotation are kept, but local scale is not adjusted, so the world scale can
    // change.
    if (worldPositionStays)
        SetPositionAndRotation(p, r);
    else
        Touch();
    gameObject().RefreshActiveInHierarchy();
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->gameObject().name == part) {
                next = c;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // Covers the empty path, which never leaves this transform and so finds nothing.
    return const_cast<Transform*>(at == this ? nullptr : at);
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : gameObject().scene().roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : gameObject().scene().roots_;
    std::erase(list, this);
    // Clamped after the removal, so the index is the final place: moving A to 2 in A, B, C gives
    // B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform::~Transform() {
    // Clears only the pending list; pointers already handed out by TakeMoved last no longer than
    // their transforms.
    if (movedQueued_) std::erase(moved_, this);
}

void Transform::Watch() {
    ++watches_;
    ++watchedBelow_;
    AddWatchesAbove(1);
}

void Transform::Unwatch() {
    // A surplus call is ignored, which keeps the ancestors' counts from falling below the real
    // number of watches.
    if (watches_ == 0) return;
    --watches_;
    --watchedBelow_;
    AddWatchesAbove(-1);
}

void Transform::AddWatchesAbove(int count) {
    if (count == 0) return;
    for (Transform* t = parent_; t; t = t->parent_) t->watchedBelow_ += count;
}

void Transform::QueueMoved() {
    movedQueued_ = true;
    moved_.push_back(this);
}

void Transform::TakeMoved(std::vector<Transform*>& out) {
    // Swapping lets the two vectors trade storage, and clearing the flags lets the next move queue
    // a transform again.
    out.swap(moved_);
    moved_.clear();
    for (Transform* t : out) t->movedQueued_ = false;
}

unsigned long long Transform::hierarchyVersion() const {
    unsigned long long v = 0;
    // Adding up the versions lets a move of an ancestor show here without that ancestor visiting
    // its descendants.
    for (const Transform* t = this; t; t = t->parent_) v += t->version_;
    return v;
}
