#pragma once
// Presses buttons the way a player's mouse does: down and up at the centre of the button's
// rectangle, one frame each, through the input state and the UI input system's hit test. So a
// button that is hidden, covered by another panel or not interactable is not clicked, as for a
// player. The world needs an InputSystem and a UiInputSystem.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/math/Math.h"

class Button;
class World;

class Pointer {
public:
    explicit Pointer(World& world, float frameTime = 1.0f / 60.0f) : world_(world), frameTime_(frameTime) {}

    /// Presses the button on the first active object of that name, or on a path "a/b" from a
    /// root; succeeds when the button was clicked, else says why not.
    ::testing::AssertionResult Press(std::string_view name);
    ::testing::AssertionResult Press(Button& button);

    /// The centre of a UI element's rectangle in window pixels, where the pointer goes down.
    static Vector2 CentreOf(const Button& button);

private:
    ::testing::AssertionResult Explain(const Button& button) const;

    World& world_;
    float frameTime_;
};
