#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/World.h"

Scene::~Scene() = default;

GameObject& Scene::Create(std::string name, Transform* parent) {
    auto g = std::make_shared<GameObject>(*this, std::move(name));
    GameObject& ref = *g;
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
    std::erase(roots_, &g->transform());
    auto it = std::find_if(objects_.begin(), objects_.end(), [g](auto& p) { return p.get() == g; });
    if (it != objects_.end()) objects_.erase(it);
}
