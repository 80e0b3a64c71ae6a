#pragma once
// A small fluent builder for UI objects in scene code:
//     UiNode(scene, hud, "Money").At({1, 1}, {-20, -20}, {240, 60}, {1, 1}).Label("$0", 34);
#include <string>

#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/ui/Text.h"

class Button;
class Image;
class RectTransform;
class Slider;

class UiNode {
public:
    /// A new UI object under `parent` (a canvas root when parent is null).
    UiNode(Scene& scene, Transform* parent, std::string name);
    /// Wraps an existing object that already has a RectTransform.
    explicit UiNode(GameObject& existing);

    /// Anchor point in the parent (0..1), offset and size in canvas units, pivot (0..1).
    UiNode& At(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f});
    /// Fills the parent, inset by `margin` on every side.
    UiNode& Fill(float margin = 0.0f);
    UiNode& Active(bool active);
    /// Makes this node a full-screen modal layer: drawn above canvases of lower order and
    /// dimming and blocking everything under it.
    UiNode& Modal(int sortingOrder, Color dim = Color(0.0f, 0.0f, 0.0f, 0.55f));

    Text& Label(std::string text, float size, Color color = Color::white,
                TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false);
    Image& Box(Color color, float cornerRadius = 0.0f);
    /// A rounded box with a centred label and a click handler-ready Button.
    Button& ButtonWith(std::string label, Color color, float labelSize = 30.0f);

    GameObject& object() const { return *object_; }
    Transform* transform() const { return &object_->transform(); }
    RectTransform& rect() const;
    /// A child node.
    UiNode Child(std::string name) const;

private:
    Scene* scene_;
    GameObject* object_;
};

/// A root canvas for a layer of UI; higher orders draw on top.
UiNode MakeCanvas(Scene& scene, std::string name, int sortingOrder = 0);
