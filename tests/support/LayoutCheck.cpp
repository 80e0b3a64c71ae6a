/*
 * Walks the UI in draw order, where a later graphic lies on top, and works out from rectangles
 * what a player can see. The constructor does this once and records the visible controls, the
 * texts with their ink, and the texts cut by an image; Problems only compares those records.
 * LabelsCutBy and Dims walk the scene anew at each call, and Reachable casts into the live scene
 * with a recorded rectangle. The records hold plain object pointers, so after the layout changes
 * or an object is destroyed a new LayoutCheck is needed.
 */
#include "support/LayoutCheck.h"

#include <algorithm>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/gl/TextMetrics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerControl.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInputSystem.h"
#include "engine/ui/UiOrder.h"

namespace {
// Canvas units of slack: anti-aliased edges and rounding never count as an overlap.
constexpr float kSlack = 1.0f;
// A backdrop at least this opaque hides what it covers.
constexpr float kOpaqueEnough = 0.45f;
// Canvas units a text keeps from the left and right edges of its button, and of any other.
constexpr float kLabelMargin = 6.0f;

// A button counts even when it is not interactable, a slider only while it is. The slider's answer
// is final: a PointerControl on the same object is then not looked at.
bool IsControl(const GameObject& g) {
    if (g.GetComponent<Button>()) return true;
    if (const auto* s = g.GetComponent<Slider>()) return s->interactable;
    return g.GetComponent<PointerControl>() != nullptr;
}

// The search starts at the object itself, so both a button's face and the label inside it lead to
// the button.
GameObject* ControlOf(GameObject* g) {
    for (; g; g = g->parentObject())
        if (IsControl(*g)) return g;
    return nullptr;
}

// Images inside a control are left out, or the plate of each button would count as a panel of its
// own.
bool IsBackdrop(const Graphic& graphic) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    return image && image->raycastTarget && image->color.a >= kOpaqueEnough &&
           !ControlOf(&graphic.gameObject());
}

// A backdrop, or any image that nothing shows through.
bool Hides(const Graphic& graphic) {
    // An image of alpha 0.6 hides only as a backdrop; from 0.95 a button's face hides too, but not
    // an image drawn with a fill, which may leave part of its rectangle bare.
    const auto* image = dynamic_cast<const Image*>(&graphic);
    return IsBackdrop(graphic) || (image && image->color.a >= 0.95f && image->fillAmount >= 1.0f &&
                                   image->fillMethod == FillMethod::None);
}

// Callers pass the parent of the element, so an element is never its own panel. The result is null
// when neither a canvas nor a backdrop lies above.
GameObject* PanelOf(GameObject* g) {
    for (GameObject* p = g; p; p = p->parentObject()) {
        if (p->GetComponent<Canvas>()) return p;
        for (Graphic* gr : p->GetComponents<Graphic>())
            if (gr->enabled() && IsBackdrop(*gr)) return p;
    }
    return nullptr;
}

Rect RectOf(const GameObject& g) {
    const auto* rt = g.GetComponent<RectTransform>();
    return rt ? rt->rect() : Rect{};
}

// The shared area, or zero unless the two share more than the slack both ways: boxes spanning 0 to
// 10 and 9.5 to 20 share half a unit across and do not overlap.
float Overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > kSlack && h > kSlack ? w * h : 0.0f;
}

// `r` with `by` more on its left and right.
Rect Grown(const Rect& r, float by) {
    return {r.x - by, r.y, r.width + 2 * by, r.height};
}

// Each edge of the inner box may stick out by the slack, so a box from -1 to 101 still counts as
// covered by one from 0 to 100.
bool Covers(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// An object counts as under itself, which the callers rely on to leave out an element's own
// graphics.
bool IsUnder(const GameObject* g, const GameObject* ancestor) {
    for (; g; g = g->parentObject())
        if (g == ancestor) return true;
    return false;
}

std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << "[" << r.x << "," << r.y << " " << r.width << "x" << r.height << "]";
    return out.str();
}
}  // namespace

std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const GameObject* p = object.parentObject(); p; p = p->parentObject()) path = p->name + "/" + path;
    return path;
}

LayoutCheck::LayoutCheck(Scene& scene) : scene_(scene) {
    const std::vector<Graphic*> order = UiDrawOrder(scene);
    // A graphic is hidden when a backdrop or an opaque image drawn after it covers it whole.
    auto hidden = [&](size_t index, const Rect& rect) {
        GameObject* self = &order[index]->gameObject();
        for (size_t j = index + 1; j < order.size(); ++j) {
            const Graphic& over = *order[j];
            // An image on the object or on one of its ancestors is the plate it sits on, not
            // something over it.
            if (!Hides(over) || IsUnder(self, &over.gameObject())) continue;
            if (Covers(RectOf(over.gameObject()), rect)) return true;
        }
        return false;
    };
    // A button with a face and a label comes up once per graphic; this keeps it to one entry.
    std::vector<GameObject*> seenControls;
    for (size_t i = 0; i < order.size(); ++i) {
        Graphic& graphic = *order[i];
        GameObject& object = graphic.gameObject();
        const Rect rect = RectOf(object);
        // A control is recorded only through a graphic that passes this test, so one whose
        // graphics are all clear, empty or hidden is not listed.
        if (graphic.color.a < 0.05f || rect.width <= 0.0f || rect.height <= 0.0f || hidden(i, rect)) continue;
        if (auto* text = dynamic_cast<Text*>(&graphic)) {
            // This skips the control lookup below as well: an empty label alone does not make its
            // control visible.
            if (text->text.empty()) continue;
            // The box the lines really fill may be smaller or larger than the rectangle, so the
            // tests on texts use this one.
            const Rect ink = TextExtent(*text, rect);
            texts_.push_back({{&object, rect, PanelOf(object.parentObject())}, ink});
            // Part of it under a solid image drawn later (and not its own plate) is cut off; a
            // whole text under a dimming plate is meant.
            for (size_t j = i + 1; j < order.size(); ++j) {
                const auto* over = dynamic_cast<const Image*>(order[j]);
                if (!over || over->color.a < kOpaqueEnough || IsUnder(&object, &over->gameObject())) continue;
                const Rect plate = RectOf(over->gameObject());
                if (Overlap(ink, plate) > 0.0f && !Covers(plate, ink))
                    covered_.push_back({&object, &over->gameObject()});
            }
        }
        GameObject* control = ControlOf(&object);
        if (control && std::find(seenControls.begin(), seenControls.end(), control) == seenControls.end()) {
            seenControls.push_back(control);
            // The control's own rectangle is kept, not that of the graphic that led to it, which
            // may be a small label.
            controls_.push_back({control, RectOf(*control), PanelOf(control->parentObject())});
        }
    }
}

// The topmost hit may be a label or icon inside the control, so a hit on a descendant counts as
// well.
bool LayoutCheck::Reachable(const LayoutElement& control) const {
    Graphic* hit = UiInputSystem::Raycast(scene_, control.rect.center());
    return hit && IsUnder(&hit->gameObject(), control.object);
}

std::vector<std::string> LayoutCheck::LabelsCutBy(const GameObject& card) const {
    const Rect plate = RectOf(card);
    std::vector<std::string> out;
    for (Graphic* graphic : UiDrawOrder(scene_)) {
        // Draw order ends the search at the card's own graphic, as later ones are not beneath it.
        // A card without a graphic never stops the loop, and texts drawn after it are then tested
        // too.
        if (&graphic->gameObject() == &card) break;
        const auto* text = dynamic_cast<const Text*>(graphic);
        if (!text || text->text.empty() || text->color.a < 0.05f || IsUnder(&text->gameObject(), &card))
            continue;
        const Rect ink = TextExtent(*text, RectOf(text->gameObject()));
        if (Overlap(ink, plate) > 0.0f && !Covers(plate, ink))
            out.push_back("label cut by " + PathOf(card) + ": " + PathOf(text->gameObject()) + " \"" +
                          text->text + "\"");
    }
    return out;
}

std::vector<std::string> LayoutCheck::Dims() const {
    const Rect screen{0.0f, 0.0f, Canvas::screenSize.x, Canvas::screenSize.y};
    std::vector<std::string> out;
    for (Graphic* graphic : UiDrawOrder(scene_)) {
        const auto* image = dynamic_cast<const Image*>(graphic);
        if (!image || image->color.a < 0.05f || ControlOf(&image->gameObject()) ||
            !Covers(RectOf(image->gameObject()), screen))
            continue;
        // An opaque image over the whole screen wipes out the dims gathered so far: a dim, an
        // opaque screen and another dim give only the last one's path.
        if (image->color.a >= 0.95f)
            out.clear();
        else
            out.push_back(PathOf(image->gameObject()));
    }
    return out;
}

std::vector<std::string> LayoutCheck::Problems() const {
    std::vector<std::string> out;
    const Rect screen{0.0f, 0.0f, Canvas::screenSize.x, Canvas::screenSize.y};
    for (const LayoutElement& c : controls_)
        if (!Covers(screen, c.rect))
            out.push_back("control off the screen: " + PathOf(*c.object) + " " + Describe(c.rect));
    for (const TextBox& t : texts_)
        if (!Covers(screen, t.ink))
            out.push_back("text off the screen: " + PathOf(*t.element.object) + " " + Describe(t.ink));
    for (size_t i = 0; i < controls_.size(); ++i)
        for (size_t j = i + 1; j < controls_.size(); ++j) {
            const LayoutElement &a = controls_[i], &b = controls_[j];
            // Controls of one panel are not compared with each other, nor is a control with one
            // nested in it.
            if (a.panel == b.panel || IsUnder(a.object, b.object) || IsUnder(b.object, a.object)) continue;
            if (Overlap(a.rect, b.rect) > 0.0f)
                out.push_back("controls overlap: " + PathOf(*a.object) + " and " + PathOf(*b.object));
        }
    // A text cut by two images is listed twice, once for each.
    for (const auto& [text, image] : covered_)
        out.push_back("text under an image: " + PathOf(*text) + " under " + PathOf(*image));
    for (size_t i = 0; i < texts_.size(); ++i) {
        const TextBox& t = texts_[i];
        const Rect& box = t.element.rect;
        // Lines may reach a little above and below a tight box; the ink stays inside it.
        const float vertical = std::max(2.0f, t.ink.height * 0.2f);
        if (t.ink.x < box.x - kSlack * 2 || t.ink.x + t.ink.width > box.x + box.width + kSlack * 2 ||
            t.ink.y < box.y - vertical || t.ink.y + t.ink.height > box.y + box.height + vertical)
            out.push_back("text runs out of its box: " + PathOf(*t.element.object) + " \"" +
                          t.element.object->GetComponent<Text>()->text + "\" " + Describe(t.ink) + " in " +
                          Describe(box));
        for (size_t j = i + 1; j < texts_.size(); ++j)
            if (Overlap(t.ink, texts_[j].ink) > 0.0f)
                out.push_back("texts overlap: " + PathOf(*t.element.object) + " and " +
                              PathOf(*texts_[j].element.object));
        // Null for a text that belongs to no control; it is then tested against every recorded
        // control except those inside it.
        GameObject* own = ControlOf(t.element.object);
        // A button's own label keeps clear of its edges, or it reads as cut.
        if (own && own->GetComponent<Button>()) {
            // A face from 0 to 100 takes ink between 6 and 94. Sliders and pointer controls have
            // no such margin for their own texts.
            const Rect face = RectOf(*own);
            if (t.ink.x < face.x + kLabelMargin || t.ink.x + t.ink.width > face.x + face.width - kLabelMargin)
                out.push_back("label touches its button's edge: " + PathOf(*t.element.object) + " \"" +
                              t.element.object->GetComponent<Text>()->text + "\" " + Describe(t.ink) +
                              " in " + Describe(face));
        }
        // Controls nested in one another (a lock over a level's button) share their texts.
        auto nested = [own](const GameObject* c) { return own && (IsUnder(c, own) || IsUnder(own, c)); };
        // The margin widens the control sideways only, and the slack still applies: a text 4 units
        // beside a button overlaps the widened box by 2 and is reported, one 5 units away overlaps
        // by 1 and passes.
        for (const LayoutElement& c : controls_)
            if (c.object != own && !IsUnder(c.object, t.element.object) && !nested(c.object) &&
                Overlap(t.ink, Grown(c.rect, kLabelMargin)) > 0.0f)
                out.push_back("text runs into a control: " + PathOf(*t.element.object) + " and " +
                              PathOf(*c.object));
    }
    return out;
}
