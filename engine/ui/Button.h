#pragma once
/// A clickable UI element: press, release and click events, a colour tint on its graphic.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

class Button : public Behaviour {
public:
    Event<> onClick;
    Event<> onPointerDown;
    Event<> onPointerUp;
    bool interactable = true;

    /// The graphic that the tint colours (the object's own Image or Text when unset).
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool isPressed() const { return pressed_; }
    /// The pointer went down on the button (from the input layer, or a test).
    void PointerDown();
    /// The pointer came up; `inside` tells whether it is still over the button, which clicks it.
    void PointerUp(bool inside);
    /// A whole click: down and up inside. Does nothing while not interactable.
    void Click();
    /// The tint for the current state, multiplied into the target graphic's colour when drawn.
    Color tint() const;

private:
    bool pressed_ = false;
};
