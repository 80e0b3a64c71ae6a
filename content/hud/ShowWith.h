#pragma once
// Shows `target` while `follow` is set active (by whoever drives it), for a backdrop that
// belongs to a label which another component shows and hides; or, `whileHidden`, only while
// `follow` is not, for a card that steps aside while another takes its place.
#include "engine/core/Behaviour.h"

class GameObject;

class ShowWith : public Behaviour {
public:
    Ref<GameObject> target;
    Ref<GameObject> follow;
    bool whileHidden = false;

protected:
    void LateUpdate() override;
};
