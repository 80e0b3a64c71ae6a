#include "engine/ui/UiOrder.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace {
void Collect(GameObject& g, std::vector<Graphic*>& out) {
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
    std::vector<Canvas*> canvases;
    for (GameObject* g : scene.AllObjects())
        if (g->activeInHierarchy())
            if (auto* c = g->GetComponent<Canvas>()) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Graphic*> out;
    for (Canvas* c : canvases) Collect(c->gameObject(), out);
    return out;
}
