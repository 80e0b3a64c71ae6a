#pragma once
/// Routes the pointer to the UI: every touch (the mouse counts as touch 0) is mapped from window
/// pixels to canvas units, hit-tested against the raycast-target graphics in reverse draw order
/// (topmost first), and delivered to the first Button, Slider or PointerControl found on the hit
/// element or its parents: presses, drags and releases. Install it after the InputSystem.
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Touch.h"

class Button;
class Component;
class Graphic;

class UiInputSystem : public WorldSystem {
public:
    void BeginFrame() override;
    void SceneUnloading(Scene&) override { presses_.clear(); }

    /// Window pixels (y up) to canvas units (Canvas::screenSize spans the window).
    static Vector2 ScreenToCanvas(Vector2 pixels);
    /// The topmost graphic under a canvas point that takes the pointer, or null.
    static Graphic* Raycast(Scene& scene, Vector2 canvasPoint);
    /// Whether that finger is on the UI: its press began on a UI element, or (for a finger not
    /// down, and for -1, the mouse) it is over one now. False without a UI input system.
    static bool IsPointerOverUi(int fingerId = -1);
    /// Whether a press at the centre of the button's rectangle would click it: the button is
    /// shown, interactable and the first to take the pointer there.
    static bool IsPressable(const Button& button);

    bool PointerOverUi(int fingerId) const;

private:
    struct Press {
        int fingerId;
        Ref<Component> target;
        bool overUi;
        bool finished;
        Vector2 last;
    };
    void Began(Scene& scene, const Touch& t, Vector2 p);
    void Moved(Press& press, Vector2 p);
    void Ended(Scene& scene, Press& press, Vector2 p, bool canceled);

    std::vector<Press> presses_;
};
