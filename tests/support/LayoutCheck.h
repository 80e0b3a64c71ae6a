#pragma once
// Reads a scene's UI the way a player sees it and lists what is wrong with the layout: visible
// controls or texts off the screen, controls of different panels that overlap, texts that run into each other
// or into another control, texts partly under a solid image, and texts that run out of their box. A panel is
// the nearest backdrop (an Image that takes the pointer and belongs to no control) or canvas above an
// element; a backdrop or an opaque image drawn later over the whole of an element hides it, which is how a
// modal panel takes the screen.
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/RectTransform.h"

class Scene;
class GameObject;

struct LayoutElement {
    GameObject* object = nullptr;
    Rect rect;
    GameObject* panel = nullptr;
};

class LayoutCheck {
public:
    explicit LayoutCheck(Scene& scene);

    /// One line per fault, naming the elements by their paths.
    std::vector<std::string> Problems() const;
    /// Visible controls (buttons, interactable sliders, pointer controls) in draw order.
    const std::vector<LayoutElement>& controls() const { return controls_; }
    /// Visible, non-empty texts with the box their lines fill.
    struct TextBox {
        LayoutElement element;
        Rect ink;
    };
    const std::vector<TextBox>& texts() const { return texts_; }
    /// Whether the pointer reaches the control at its centre (nothing on top takes it first).
    bool Reachable(const LayoutElement& control) const;
    /// Labels drawn before `card` that its edge cuts across, dimmed ones too: a modal card over a
    /// dimmed screen reads as cutting them in half. One line per label.
    std::vector<std::string> LabelsCutBy(const GameObject& card) const;
    /// The see-through images over the whole screen that darken the picture: each modal panel's
    /// dim, drawn since the last opaque one (which nothing under it shows through). Their paths.
    std::vector<std::string> Dims() const;

private:
    Scene& scene_;
    std::vector<LayoutElement> controls_;
    std::vector<TextBox> texts_;
    /// Texts with part of their lines under a solid image drawn after them.
    std::vector<std::pair<GameObject*, GameObject*>> covered_;
};

/// "Garage UI/Main Screen/Play": an object's path from its root.
std::string PathOf(const GameObject& object);
