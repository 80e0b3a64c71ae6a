/*
 * Answers a component's questions from the object that owns it, and passes changes of its own
 * enabled flag on to the current world.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name;
}
bool Component::CompareTag(const std::string& tag) const {
    return owner_->tag == tag;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    // Setting the value it already has stops here, so the world hears of real changes only.
    if (enabled_ == value) return;
    enabled_ = value;
    if (World* w = World::current()) w->EnabledChanged(*this);
}
