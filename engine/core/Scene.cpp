#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/World.h"

Scene::~Scene() = default;

GameObject& Scene::Create(std::string name, Transform* parent) {
    auto g = std::make_shared<GameObject>(*this, std::move(name));
    GameObject& ref = *g;
    ref.sceneSlot_ = objects_.size();
    objects_.push_back(std::move(g));
    ref.AddComponent<Transform>();
    roots_.push_back(&ref.transform());
    if (parent) ref.transform().SetParent(parent, false);
    return ref;
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (Transform* t : roots_) out.push_back(&t->gameObject());
    return out;
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    auto visit = [&out](auto& self, Transform* t) -> void {
        out.push_back(&t->gameObject());
        for (int i = 0; i < t->childCount(); ++i) self(self, t->GetChild(i));
    };
    for (Transform* r : roots_) visit(visit, r);
    return out;
}

const std::vector<Component*>& Scene::ComponentsOfType(int typeId) const {
    static const std::vector<Component*> none;
    return typeId >= 0 && typeId < typeCount() ? byType_[typeId] : none;
}

void Scene::Index(Component& c) {
    if (c.typeId_ < 0) return;
    if (c.typeId_ >= typeCount()) byType_.resize(c.typeId_ + 1);
    auto& list = byType_[c.typeId_];
    c.typeSlot_ = static_cast<int>(list.size());
    list.push_back(&c);
}

void Scene::Unindex(Component& c) {
    if (c.typeId_ < 0 || c.typeId_ >= typeCount()) return;
    auto& list = byType_[c.typeId_];
    const int slot = c.typeSlot_;
    c.typeSlot_ = -1;
    if (slot < 0 || slot >= static_cast<int>(list.size()) || list[slot] != &c) return;
    list[slot] = list.back();
    list[slot]->typeSlot_ = slot;
    list.pop_back();
}

void Scene::Remove(GameObject* g) {
    for (auto& c : g->components_) Unindex(*c);
    if (!g->transform().parent()) std::erase(roots_, &g->transform());
    // The owning list has no order of its own (the hierarchy has), so the last entry fills the gap.
    const size_t slot = g->sceneSlot_;
    if (slot >= objects_.size() || objects_[slot].get() != g) return;
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->sceneSlot_ = slot;
    }
    objects_.pop_back();
}
