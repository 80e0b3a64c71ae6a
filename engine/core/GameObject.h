#pragma once
/// A scene object: a name, a tag, a layer, an active flag, a transform, ordered children and
/// components. Created by a scene (`Scene::Create`), `Instantiate` or `GameObject::Create`;
/// destroyed by `Destroy`, which takes effect at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class Scene;

class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    GameObject(Scene& scene, std::string objectName);

    /// A new object in the scene being built, else the active one (a child of `parent` when given).
    static GameObject& Create(std::string name, Transform* parent = nullptr);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    int childCount() const { return transform_->childCount(); }
    GameObject* GetChild(int index) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        ref.typeId_ = ComponentTypes::IdOf<T>();
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>::From(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>::From(c.get())) out.push_back(t);
        return out;
    }
    /// This object first, then its children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (int i = 0; i < childCount(); ++i)
            if (auto* t = GetChild(i)->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parentObject())
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    /// First active object of that name in the active scene, or a path "a/b" from a root.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    GameObject* parentObject() const;

private:
    friend class World;
    friend class Scene;
    friend class Transform;
    void Attach(std::shared_ptr<Component> c);
    void RefreshActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (int i = 0; i < childCount(); ++i) GetChild(i)->CollectInChildren(out, includeInactive);
    }

    Scene* scene_;
    size_t sceneSlot_ = 0;  // index in the scene's owning list
    Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}
