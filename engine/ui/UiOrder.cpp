/*
 * Flattens a scene's UI into one back-to-front list: it gathers and sorts the canvases, then walks
 * the objects under each. The walk does not enter a nested canvas, which has its own place in the
 * sorted list, so its graphics are not listed twice.
 */
#include "engine/ui/UiOrder.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace {
void Collect(GameObject& g, std::vector<Graphic*>& out) {
    // An inactive object hides its whole subtree, a disabled graphic only itself.
    if (!g.activeInHierarchy()) return;
    for (auto* gr : g.GetComponents<Graphic>())
        if (gr->enabled()) out.push_back(gr);
    for (int i = 0; i < g.childCount(); ++i) {
        GameObject* c = g.GetChild(i);
        if (!c->GetComponent<Canvas>()) Collect(*c, out);  // a nested canvas sorts on its own
    }
}
}  // namespace

std::vector<Graphic*> UiDrawOrder(Scene& scene) {
    // The first canvas of each active object, in hierarchy order, from the scene's index.
    std::vector<Component*> found;
    for (int id = 0; id < scene.typeCount(); ++id) {
        const std::vector<Component*>& list = scene.ComponentsOfType(id);
        if (list.empty() || !ComponentCast<Canvas>::Matches(id, list.front())) continue;
        for (Component* c : list)
            if (c->gameObject().activeInHierarchy() && c->gameObject().GetComponent<Canvas>() == c)
                found.push_back(c);
    }
    scene.SortInHierarchyOrder(found);
    std::vector<Canvas*> canvases;
    for (Component* c : found) canvases.push_back(ComponentCast<Canvas>::From(c));
    // Must be stable to keep the hierarchy order among equals: A, B and C with orders 0, 1 and 0
    // come out as A, C, B.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Graphic*> out;
    for (Canvas* c : canvases) Collect(c->gameObject(), out);
    return out;
}
