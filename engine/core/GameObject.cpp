/*
 * Attaches components, keeps the active state of the hierarchy current and searches the active
 * scene. An attached component is owned here, indexed by the scene and then announced to the
 * world. Each object caches whether it and its ancestors are all active; SetActive recomputes that
 * flag and pushes a change down the tree. The searches return active objects only.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

GameObject::GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(&scene) {}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return World::current()->targetScene().Create(std::move(name), parent);
}

GameObject* GameObject::GetChild(int index) const {
    Transform* t = transform_->GetChild(index);
    return t ? &t->gameObject() : nullptr;
}

GameObject* GameObject::parentObject() const {
    return transform_->parent() ? &transform_->parent()->gameObject() : nullptr;
}

void GameObject::Attach(std::shared_ptr<Component> c) {
    c->owner_ = this;
    // Taken before the move below empties c; the component itself stays at the same address.
    Component& ref = *c;
    components_.push_back(std::move(c));
    // The first Transform attached becomes the object's transform. Scene::Create adds one at once,
    // because the parent and child calls use this pointer without a check.
    if (!transform_)
        if (auto* t = ComponentCast<Transform>::From(&ref)) transform_ = t;
    scene_->Index(ref);
    if (World* w = World::current()) w->ComponentAttached(ref);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    GameObject* p = parentObject();
    bool now = activeSelf_ && (!p || p->activeInHierarchy_);
    bool changed = now != activeInHierarchy_;
    activeInHierarchy_ = now;
    // Each child already agrees with this object's state; only a change reaches them.
    if (!changed) return;
    // The world hears of a parent before its children, and only when the scene is loaded. The flag
    // above is already updated by then.
    if (World* w = World::current(); w && scene_->isLoaded()) w->ActivationChanged(*this, now);
    for (int i = 0; i < childCount(); ++i) GetChild(i)->RefreshActiveInHierarchy();
}

GameObject* GameObject::Find(std::string_view name) {
    World* w = World::current();
    if (!w) return nullptr;
    size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        // For "a/b/c" the root must be named "a", and "b/c" is looked up below it. If that finds
        // nothing active, the next root named "a" is tried.
        for (GameObject* root : w->activeScene().rootObjects())
            if (root->name == name.substr(0, slash))
                if (Transform* t = root->transform().Find(name.substr(slash + 1)))
                    if (t->gameObject().activeInHierarchy()) return &t->gameObject();
        return nullptr;
    }
    for (GameObject* g : w->activeScene().AllObjects())
        if (g->activeInHierarchy() && g->name == name) return g;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    World* w = World::current();
    if (!w) return nullptr;
    for (GameObject* g : w->activeScene().AllObjects())
        if (g->activeInHierarchy() && g->tag == tag) return g;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    if (World* w = World::current())
        for (GameObject* g : w->activeScene().AllObjects())
            if (g->activeInHierarchy() && g->tag == tag) out.push_back(g);
    return out;
}
