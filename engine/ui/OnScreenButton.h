#pragma once
/// An on-screen button that counts while it is held, for driving: it holds a virtual button
/// (`buttonName`, read with Input::GetButton) and sets a virtual axis (`axisName` to
/// `axisValue`, back to 0 on release). Snap arrows are two of these on "Horizontal" at -1
/// and +1. Several fingers may hold it; it lets go when the last one lifts or it is hidden.
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/PointerControl.h"

class OnScreenButton : public PointerControl {
public:
    std::string buttonName;
    std::string axisName;
    float axisValue = 1.0f;
    /// True when it becomes held, false when it is let go (bind the car's OnPadel etc. here).
    Event<bool> onHoldChanged;

    bool isHeld() const { return fingers_ > 0; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e, bool inside) override;

protected:
    void OnDisable() override;

private:
    void SetHeld(bool held);
    int fingers_ = 0;
};
