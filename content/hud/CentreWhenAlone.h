#pragma once
// Keeps a button beside a partner that comes and goes (shown and hidden by whoever drives it) and
// centres it in their row while the partner is away, so a lone button never stands off to one side.
#include "engine/core/Behaviour.h"

class GameObject;
class RectTransform;

class CentreWhenAlone : public Behaviour {
public:
    Ref<RectTransform> target;
    Ref<GameObject> partner;
    /// The target's offset from the row's centre while the partner shows.
    float pairedX = 0.0f;

protected:
    void LateUpdate() override;
};
