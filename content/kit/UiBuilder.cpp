/*
 * Builds UI objects by chained calls. A node is a light handle of two pointers, so copies refer to
 * the same object and it owns nothing. Placement calls return the node for further chaining, while
 * the calls that add a widget return that component and so end the chain.
 */
#include "content/kit/UiBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

UiNode::UiNode(Scene& scene, Transform* parent, std::string name)
    : scene_(&scene), object_(&scene.Create(std::move(name), parent)) {
    object_->AddComponent<RectTransform>();
}

UiNode::UiNode(GameObject& existing) : scene_(&existing.scene()), object_(&existing) {}

RectTransform& UiNode::rect() const {
    return *object_->GetComponent<RectTransform>();
}

UiNode& UiNode::At(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot) {
    rect().Set(anchor, position, size, pivot);
    return *this;
}

UiNode& UiNode::Fill(float margin) {
    rect().Stretch();
    // With stretched anchors the size is relative to the parent's: a margin of 10 gives -20, which
    // is 10 off each side.
    rect().sizeDelta = {-2.0f * margin, -2.0f * margin};
    return *this;
}

UiNode& UiNode::Active(bool active) {
    object_->SetActive(active);
    return *this;
}

UiNode& UiNode::Modal(int sortingOrder, Color dim) {
    Fill();
    // A nested canvas sorts on its own, above the panels of the canvas it sits in.
    object_->AddComponent<Canvas>().sortingOrder = sortingOrder;
    // The box fills the whole node, so it both darkens the screen and takes the presses meant for
    // what lies beneath.
    Box(dim);
    return *this;
}

Text& UiNode::Label(std::string text, float size, Color color, TextAnchor alignment, bool bold) {
    Text& t = object_->AddComponent<Text>();
    t.text = std::move(text);
    t.fontSize = size;
    t.color = color;
    t.alignment = alignment;
    t.bold = bold;
    return t;
}

Image& UiNode::Box(Color color, float cornerRadius) {
    Image& img = object_->AddComponent<Image>();
    img.color = color;
    img.cornerRadius = cornerRadius;
    return img;
}

Button& UiNode::ButtonWith(std::string label, Color color, float labelSize) {
    Image& img = Box(color, 14.0f);
    Button& b = object_->AddComponent<Button>();
    b.targetGraphic = Ref<Graphic>(&img);
    // The label is the button's first child, and SeatPauseSettings reaches it as child 0, so
    // anything added before it would break that lookup.
    Child("Label").Fill().Label(std::move(label), labelSize, Color::white, TextAnchor::MiddleCenter, true);
    return b;
}

UiNode UiNode::Child(std::string name) const {
    // The new object is parented to this node's transform, so its anchor is measured in this
    // node's rectangle.
    return UiNode(*scene_, transform(), std::move(name));
}

UiNode MakeCanvas(Scene& scene, std::string name, int sortingOrder) {
    UiNode root(scene, nullptr, std::move(name));
    root.object().AddComponent<Canvas>().sortingOrder = sortingOrder;
    root.Fill();
    return root;
}
