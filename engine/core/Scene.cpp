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

void Scene::Remove(GameObject* g) {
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
