#pragma once
// A world with input and UI input, a 1280x720 window (canvas units equal pixels), and helpers
// that build UI elements and move the mouse pointer.
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInputSystem.h"
#include "support/WorldFixture.h"

class UiTest : public WorldFixture {
protected:
    UiTest() {
        Screen::width = 1280;
        Screen::height = 720;
        Canvas::screenSize = {1280.0f, 720.0f};
        world.AddSystem(std::make_unique<InputSystem>());
        world.AddSystem(std::make_unique<UiInputSystem>());
    }

    static GameObject& MakeCanvas(Scene& s, int order = 0) {
        GameObject& g = s.Create("Canvas");
        g.AddComponent<Canvas>().sortingOrder = order;
        g.AddComponent<RectTransform>().Stretch();
        return g;
    }
    /// An element with an image, its bottom-left corner at `corner`.
    template <class... Extra>
    static GameObject& MakeElement(Scene& s, GameObject& parent, const char* name, Vector2 corner,
                                   Vector2 size) {
        GameObject& g = s.Create(name, &parent.transform());
        g.AddComponent<RectTransform>().Set({0.0f, 0.0f}, corner, size, {0.0f, 0.0f});
        g.AddComponent<Image>();
        (g.AddComponent<Extra>(), ...);
        return g;
    }

    void Press(Vector2 p) {
        Input::state().MouseButton(0, true, p);
        Step();
    }
    void Drag(Vector2 p) {
        Input::state().MouseMove(p);
        Step();
    }
    void Release(Vector2 p) {
        Input::state().MouseButton(0, false, p);
        Step();
    }
    void Tap(Vector2 p) {
        Press(p);
        Release(p);
    }
};
