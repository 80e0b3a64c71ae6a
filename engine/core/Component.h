#pragma once
/// Components: the parts attached to a scene object. `Behaviour` adds the per-frame callbacks.
#include <string>

#include "engine/core/Object.h"

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;
    bool CompareTag(const std::string& tag) const;

    /// Components that can be switched off keep their own flag; the object's activity is separate.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    /// The id of the component's class (ComponentTypes); -1 when it was not added by type.
    int typeId() const { return typeId_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    /// Once, when the object is first active in a live scene.
    virtual void Awake() {}
    /// After Awake and at every later activation while enabled.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// When the component or its object is destroyed (only if it woke).
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    int typeId_ = -1;
    int typeSlot_ = -1;  // index in the scene's list of its class
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;
};
