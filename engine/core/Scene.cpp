/*
 * Owns the objects of a scene and keeps three views of them: the owning list, the ordered roots
 * and a list of components per class id. Create and Index fill these, and Remove takes an object
 * out of them. Removal from the owning and class lists moves the last entry into the gap, so each
 * entry records its slot and the lists keep no meaningful order. Order comes from the hierarchy,
 * which AllObjects walks and SortInHierarchyOrder applies to a component list.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/World.h"

Scene::~Scene() = default;

GameObject& Scene::Create(std::string name, Transform* parent) {
    auto g = std::make_shared<GameObject>(*this, std::move(name));
    GameObject& ref = *g;
    ref.sceneSlot_ = objects_.size();
    objects_.push_back(std::move(g));
    // The transform has to exist before the lines below use it. A new object is listed as a root
    // first, and SetParent comes after that.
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
    // The lambda receives itself as an argument so that it can recurse. A parent is added before
    // its children, and siblings keep their order.
    auto visit = [&out](auto& self, Transform* t) -> void {
        out.push_back(&t->gameObject());
        for (int i = 0; i < t->childCount(); ++i) self(self, t->GetChild(i));
    };
    for (Transform* r : roots_) visit(visit, r);
    return out;
}

const std::vector<Component*>& Scene::ComponentsOfType(int typeId) const {
    static const std::vector<Component*> none;
    // An id past the table belongs to a class with nothing indexed in this scene so far, which
    // gives the shared empty list.
    return typeId >= 0 && typeId < typeCount() ? byType_[typeId] : none;
}

void Scene::SortInHierarchyOrder(std::vector<Component*>& components) const {
    if (components.size() < 2) return;
    std::unordered_map<const Transform*, int> rootIndex;
    for (size_t i = 0; i < roots_.size(); ++i) rootIndex.emplace(roots_[i], static_cast<int>(i));
    // Each component's place: its object's sibling index at every level from the root down,
    // then a mark that puts an object's own components before its children, then its index on
    // the object.
    std::vector<std::pair<std::vector<int>, Component*>> keyed;
    keyed.reserve(components.size());
    for (Component* c : components) {
        std::vector<int> key;
        const GameObject& g = c->gameObject();
        for (const Transform* t = &g.transform(); t; t = t->parent()) {
            if (const Transform* up = t->parent()) {
                int index = 0;
                while (index < up->childCount() && up->GetChild(index) != t) ++index;
                key.push_back(index);
            } else {
                const auto found = rootIndex.find(t);
                // A top transform that is not among the roots sorts after the listed ones.
                key.push_back(found == rootIndex.end() ? static_cast<int>(roots_.size()) : found->second);
            }
        }
        // The walk went upwards, so the key is turned to start at the root. The second component
        // of child 1 under root 0 gets 0, 1, -1, 1. A component on that child's own first child
        // starts 0, 1, 0 and sorts later, since -1 is less than 0.
        std::reverse(key.begin(), key.end());
        key.push_back(-1);
        const auto& own = g.components();
        key.push_back(static_cast<int>(
            std::find_if(own.begin(), own.end(), [c](const auto& p) { return p.get() == c; }) - own.begin()));
        keyed.emplace_back(std::move(key), c);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) components[i] = keyed[i].second;
}

void Scene::Index(Component& c) {
    if (c.typeId_ < 0) return;
    // Ids are shared by the whole program, so a scene's table may gain empty lists for lower ids
    // it has not met.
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
    // The recorded slot is trusted only if it still points at this component; otherwise the list
    // stays as it is.
    if (slot < 0 || slot >= static_cast<int>(list.size()) || list[slot] != &c) return;
    list[slot] = list.back();
    // Removing slot 1 of 4 moves the entry from slot 3 to 1, and it must record that for its own
    // removal later.
    list[slot]->typeSlot_ = slot;
    list.pop_back();
}

void Scene::Remove(GameObject* g) {
    // The list entry dropped at the end may be the last owner of g, so everything that reads g
    // comes first.
    for (auto& c : g->components_) Unindex(*c);
    if (!g->transform().parent()) std::erase(roots_, &g->transform());
    // The owning list has no order of its own (the hierarchy has), so the last entry fills the gap.
    const size_t slot = g->sceneSlot_;
    if (slot >= objects_.size() || objects_[slot].get() != g) return;
    // If g is the last entry there is no gap to fill, and the pop alone removes it.
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->sceneSlot_ = slot;
    }
    objects_.pop_back();
}
