#pragma once
// The on-screen driving controls on a desktop: they cover both bottom corners, so they go while
// the keyboard or a gamepad drives and come back at the first touch or click in their area that
// nothing else on screen takes.
#include <vector>

#include "engine/core/Behaviour.h"

class GameObject;
class RectTransform;

class TouchControlsVisibility : public Behaviour {
public:
    /// The parent of every control panel.
    Ref<GameObject> controls;
    /// Where the controls sit; a press inside one of these brings them back.
    std::vector<Ref<RectTransform>> area;

protected:
    void Update() override;

private:
    bool DrivenByKeysOrPad() const;
    bool PressedInArea() const;
};
