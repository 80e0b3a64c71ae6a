/*
 * Feeds a mouse press and release into the input state, with a world frame after each, and judges
 * success by a counting listener on the button's onClick. Explain only supplies the message for a
 * failure; it never decides the result. Each press that gets as far as the input moves the game on
 * by two frames.
 */
#include "support/Pointer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInputSystem.h"

::testing::AssertionResult Pointer::Press(std::string_view name) {
    GameObject* object = GameObject::Find(name);
    if (!object) return ::testing::AssertionFailure() << "no active object \"" << name << "\"";
    Button* button = object->GetComponent<Button>();
    if (!button) return ::testing::AssertionFailure() << "\"" << name << "\" has no button";
    return Press(*button);
}

::testing::AssertionResult Pointer::Press(Button& button) {
    if (!world_.GetSystem<InputSystem>() || !world_.GetSystem<UiInputSystem>())
        return ::testing::AssertionFailure() << "the world has no input or UI input system";
    const std::string name = button.gameObject().name;
    // The reason is worked out before the press: a click may hide or destroy the button.
    ::testing::AssertionResult why = Explain(button);
    const Vector2 at = CentreOf(button);
    // The click may destroy the button, so after the frames it is reached only through this
    // reference, which is tested first.
    Ref<Button> target(&button);
    int clicks = 0;
    const int listener = button.onClick.AddListener([&clicks] { ++clicks; });
    Input::state().MouseButton(0, true, at);
    // The systems must see the button down in one frame and up in the next, so the two changes
    // cannot share a frame.
    world_.Frame(frameTime_);
    Input::state().MouseButton(0, false, at);
    world_.Frame(frameTime_);
    // The listener writes to a local variable, so it must not stay on a living button after the
    // return.
    if (target) target->onClick.RemoveListener(listener);
    if (clicks > 0) return ::testing::AssertionSuccess() << "\"" << name << "\" clicked";
    return why;
}

// With a window 720 pixels high and a canvas of 1080 units, a centre at 540 units gives pixel 360.
// A window height of zero leaves canvas units as they are.
Vector2 Pointer::CentreOf(const Button& button) {
    const auto* rt = button.GetComponent<RectTransform>();
    if (!rt) return {-1.0f, -1.0f};
    const Rect r = rt->rect();
    const Vector2 canvas{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    const float pixelsPerUnit =
        Screen::height > 0 ? static_cast<float>(Screen::height) / Canvas::screenSize.y : 1.0f;
    return canvas * pixelsPerUnit;
}

::testing::AssertionResult Pointer::Explain(const Button& button) const {
    auto fail = ::testing::AssertionFailure() << "\"" << button.gameObject().name << "\" was not clicked: ";
    if (!button.GetComponent<RectTransform>()) return fail << "it has no rectangle";
    if (!button.isActiveAndEnabled()) return fail << "it is hidden";
    if (!button.interactable) return fail << "it is not interactable";
    const Vector2 at = UiInputSystem::ScreenToCanvas(CentreOf(button));
    Graphic* hit = UiInputSystem::Raycast(world_.activeScene(), at);
    if (!hit) return fail << "nothing takes the pointer at its centre";
    // A hit on the button or on a child of it means the pointer got through, so the fault lies in
    // the click itself.
    for (GameObject* g = &hit->gameObject(); g; g = g->parentObject())
        if (g == &button.gameObject()) return fail << "its click listeners did not run";
    return fail << "\"" << hit->gameObject().name << "\" lies on top of it";
}
