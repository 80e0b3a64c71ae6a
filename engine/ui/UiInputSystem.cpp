/*
 * Follows each finger from press to release as an entry in presses_. BeginFrame hands each touch
 * to Began, Moved or Ended according to its phase; Began picks the target by hit-testing, and
 * later phases go to that same target wherever the finger wanders. A finished press stays listed
 * until the next BeginFrame, so a query in the frame of the release still gets the answer of its
 * start. IsPressable uses the same Raycast and Handler as a real press, so the two agree.
 */
#include "engine/ui/UiInputSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerControl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiOrder.h"

namespace {
// The first element from the hit one up its parents that handles the pointer.
Component* Handler(Graphic* hit) {
    // On one object a PointerControl wins over a Button, and a Button over a Slider. A disabled
    // handler is passed over for one further up, but `interactable` is not looked at here, so a
    // greyed-out button still takes the press from its parents.
    for (GameObject* g = hit ? &hit->gameObject() : nullptr; g; g = g->parentObject()) {
        if (auto* c = g->GetComponent<PointerControl>(); c && c->isActiveAndEnabled()) return c;
        if (auto* b = g->GetComponent<Button>(); b && b->isActiveAndEnabled()) return b;
        if (auto* s = g->GetComponent<Slider>(); s && s->isActiveAndEnabled()) return s;
    }
    return nullptr;
}

void DragSlider(Slider& s, Vector2 p) {
    if (!s.interactable) return;
    auto* rt = s.GetComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->rect();
    // On a slider from x = 100 to 300 a pointer at 150 gives 0.25; beyond the ends
    // SetNormalizedValue clamps.
    if (r.width > 0.0f) s.SetNormalizedValue((p.x - r.x) / r.width);
}

template <class F>
void Deliver(Component& c, const char* what, F&& fn) {
    // Without a current world the callback does not run.
    if (World* w = World::current()) w->Guard(c, what, std::forward<F>(fn));
}
}  // namespace

Vector2 UiInputSystem::ScreenToCanvas(Vector2 pixels) {
    // One factor serves both axes: with a canvas 720 high in a window 1440 high it is 0.5, and
    // pixel (800, 600) becomes (400, 300).
    float k = Screen::height > 0 ? Canvas::screenSize.y / static_cast<float>(Screen::height) : 1.0f;
    return pixels * k;
}

Graphic* UiInputSystem::Raycast(Scene& scene, Vector2 canvasPoint) {
    auto order = UiDrawOrder(scene);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Graphic* g = *it;
        if (!g->raycastTarget) continue;
        auto* rt = g->GetComponent<RectTransform>();
        if (rt && rt->rect().Contains(canvasPoint)) return g;
    }
    return nullptr;
}

bool UiInputSystem::IsPointerOverUi(int fingerId) {
    World* w = World::current();
    auto* ui = w ? w->GetSystem<UiInputSystem>() : nullptr;
    return ui && ui->PointerOverUi(fingerId);
}

bool UiInputSystem::IsPressable(const Button& button) {
    World* w = World::current();
    const auto* rt = button.GetComponent<RectTransform>();
    if (!w || !rt || !button.interactable || !button.isActiveAndEnabled()) return false;
    const Rect r = rt->rect();
    const Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // Compares handlers, not graphics, so an image inside the button counts as the button, while
    // an unrelated panel over its centre does not.
    return Handler(Raycast(w->activeScene(), centre)) == &button;
}

bool UiInputSystem::PointerOverUi(int fingerId) const {
    // A known press decides by where it began: a finger that slides off the UI still counts as on
    // it, and one that slides onto it does not.
    for (auto& p : presses_)
        if (p.fingerId == fingerId) return p.overUi;
    World* w = World::current();
    if (!w) return false;
    if (fingerId < 0) return Raycast(w->activeScene(), ScreenToCanvas(Input::mousePosition())) != nullptr;
    for (const Touch& t : Input::touches())
        if (t.fingerId == fingerId) return Raycast(w->activeScene(), ScreenToCanvas(t.position)) != nullptr;
    return false;
}

void UiInputSystem::BeginFrame() {
    // Done before the touches are read, so a reused finger id does not meet its old press.
    std::erase_if(presses_, [](const Press& p) { return p.finished; });
    World* w = World::current();
    if (!w) return;
    Scene& scene = w->activeScene();
    for (const Touch& t : Input::touches()) {
        Vector2 p = ScreenToCanvas(t.position);
        // Looked up anew for each touch, because Began may grow the vector and invalidate
        // iterators.
        auto press = std::find_if(presses_.begin(), presses_.end(),
                                  [&t](const Press& q) { return q.fingerId == t.fingerId && !q.finished; });
        if (t.phase == TouchPhase::Began) {
            Began(scene, t, p);
        } else if (press == presses_.end()) {
            // The start of this touch is not on record, for instance because a scene unload
            // cleared the list; it is ignored until it is pressed again.
            continue;
        } else if (t.phase == TouchPhase::Moved) {
            Moved(*press, p);
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            Ended(scene, *press, p, t.phase == TouchPhase::Canceled);
        }
    }
}

void UiInputSystem::Began(Scene& scene, const Touch& t, Vector2 p) {
    Graphic* hit = Raycast(scene, p);
    Component* target = Handler(hit);
    // Recorded even without a target, since a press on a plain graphic or on nothing must also be
    // remembered for PointerOverUi, and before the callback, which may ask.
    presses_.push_back({t.fingerId, target, hit != nullptr, false, p});
    if (!target) return;
    PointerEvent e{t.fingerId, p, {0.0f, 0.0f}};
    if (auto* c = dynamic_cast<PointerControl*>(target)) {
        Deliver(*c, "OnPointerDown", [&] { c->OnPointerDown(e); });
    } else if (auto* b = dynamic_cast<Button*>(target)) {
        Deliver(*b, "PointerDown", [&] { b->PointerDown(); });
    } else if (auto* s = dynamic_cast<Slider*>(target)) {
        Deliver(*s, "Slider drag", [&] { DragSlider(*s, p); });
    }
}

void UiInputSystem::Moved(Press& press, Vector2 p) {
    // The delta needs the old position, so it is taken before `last` is overwritten.
    PointerEvent e{press.fingerId, p, p - press.last};
    press.last = p;
    Component* target = press.target.get();
    if (auto* c = dynamic_cast<PointerControl*>(target)) {
        Deliver(*c, "OnDrag", [&] { c->OnDrag(e); });
    } else if (auto* s = dynamic_cast<Slider*>(target)) {
        Deliver(*s, "Slider drag", [&] { DragSlider(*s, p); });
    }
}

void UiInputSystem::Ended(Scene& scene, Press& press, Vector2 p, bool canceled) {
    press.finished = true;
    PointerEvent e{press.fingerId, p, p - press.last};
    press.last = p;
    Component* target = press.target.get();
    if (!target) return;
    // Pressing a button's icon and letting go on its background is still inside, as both lead to
    // the same handler.
    bool inside = !canceled && Handler(Raycast(scene, p)) == target;
    if (auto* c = dynamic_cast<PointerControl*>(target)) {
        Deliver(*c, "OnPointerUp", [&] { c->OnPointerUp(e, inside); });
    } else if (auto* b = dynamic_cast<Button*>(target)) {
        Deliver(*b, "PointerUp", [&] { b->PointerUp(inside); });
    }
}
