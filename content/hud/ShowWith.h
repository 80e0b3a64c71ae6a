#pragma once
// Shows `target` while `follow` is set active (by whoever drives it), for a backdrop that
// belongs to a label which another component shows and hides.
#include "engine/core/Behaviour.h"

class GameObject;

class ShowWith : public Behaviour {
public:
    Ref<GameObject> target;
    Ref<GameObject> follow;

protected:
    void LateUpdate() override;
};
