#pragma once
/// A scene: the objects of one level or menu, built by a registered builder function.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    /// True once the scene is the world's active scene and its objects woke.
    bool isLoaded() const { return live_; }

    /// A new object, a root or a child of `parent`. In a live scene its components wake as added.
    GameObject& Create(std::string name, Transform* parent = nullptr);
    /// Root objects in hierarchy order.
    std::vector<GameObject*> rootObjects() const;
    /// Every object in hierarchy order (depth first), active or not.
    std::vector<GameObject*> AllObjects() const;
    int objectCount() const { return static_cast<int>(objects_.size()); }
    /// The scene's components whose class has this id (ComponentTypes), in no particular order.
    const std::vector<Component*>& ComponentsOfType(int typeId) const;
    /// Class ids that have components here (some lists may have emptied since).
    int typeCount() const { return static_cast<int>(byType_.size()); }
    /// Puts components of this scene in hierarchy order (depth first), and those of one object
    /// in their order on it.
    void SortInHierarchyOrder(std::vector<Component*>& components) const;

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    void Remove(GameObject* g);
    void Index(Component& c);
    void Unindex(Component& c);

    std::string name_;
    int buildIndex_;
    bool live_ = false;
    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<std::vector<Component*>> byType_;
};
