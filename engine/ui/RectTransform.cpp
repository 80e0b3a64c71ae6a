/*
 * Works out an element's rectangle in canvas units from its own layout fields and its parent's
 * rectangle, recursing up the hierarchy on each call, so a change to an ancestor shows in the next
 * one.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

void RectTransform::Set(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotPoint) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotPoint;
}

Rect RectTransform::rect() const {
    Rect parent{0.0f, 0.0f, Canvas::screenSize.x, Canvas::screenSize.y};
    // An object whose direct parent has no RectTransform is laid out against the whole canvas.
    if (GameObject* p = gameObject().parentObject())
        if (auto* pr = p->GetComponent<RectTransform>()) parent = pr->rect();
    float minX = parent.x + parent.width * anchorMin.x, maxX = parent.x + parent.width * anchorMax.x;
    float minY = parent.y + parent.height * anchorMin.y, maxY = parent.y + parent.height * anchorMax.y;
    float w = (maxX - minX) + sizeDelta.x;
    float h = (maxY - minY) + sizeDelta.y;
    // The pivot sits at the anchors' reference point (interpolated by the pivot) plus the offset.
    float px = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
    float py = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
    // In a 1280-wide parent with both anchors at 0.5, offset 0, width 100 and pivot 0, px is 640
    // and the element spans 640 to 740.
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}
