#include "content/hud/HudStyle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

UiNode HudStyle::Modal(UiNode& canvas, const std::string& name, Vector2 size, float top,
                       const std::string& title, Color titleColor) {
    UiNode panel = canvas.Child(name).Fill().Active(false);
    panel.Box(Color(0.0f, 0.0f, 0.0f, 0.45f));
    UiNode card = panel.Child("Card").At({0.5f, 0.5f}, {0, top}, size, {0.5f, 1});
    card.Box(kPanel, 24.0f);
    card.Child("Title")
        .At({0.5f, 1}, {0, -14}, {size.x - 40, kTitleHeight}, {0.5f, 1})
        .Label(title, 46, titleColor, TextAnchor::MiddleCenter, true);
    return panel;
}

UiNode HudStyle::CardOf(const UiNode& panel) {
    return UiNode(*panel.object().GetChild(0));
}

Image& HudStyle::FillBar(UiNode node, Color fill) {
    const float radius = node.rect().sizeDelta.y * 0.5f;
    node.Box(kTrack, radius).raycastTarget = false;
    Image& image = node.Child("Fill").Fill().Box(fill, radius);
    image.fillMethod = FillMethod::Horizontal;
    image.fillAmount = 0.0f;
    image.raycastTarget = false;
    return image;
}

Slider& HudStyle::Bar(UiNode node, Color fill, float min, float max, int segments) {
    Image& image = FillBar(node, fill);
    for (int i = 1; i < segments; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(segments);
        node.Child("Divider").At({x, 0.5f}, {0, 0}, {3, node.rect().sizeDelta.y}).Box(kPlate).raycastTarget =
            false;
    }
    Slider& slider = node.object().AddComponent<Slider>();
    slider.minValue = min;
    slider.maxValue = max;
    slider.interactable = false;
    slider.fillImage = &image;
    slider.SetValueWithoutNotify(min);
    return slider;
}

Image& HudStyle::Plate(UiNode& node, float radius) {
    Image& image = node.Box(kPlate, radius);
    image.raycastTarget = false;
    return image;
}
