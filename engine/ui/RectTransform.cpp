/*
 * Derives an element's box by walking up its parents: the size and the pivot's place both come
 * from the parent's box, which is worked out the same way. Nothing is cached, so a changed anchor
 * or sizeDelta counts at the next call. Apply is where the result reaches the transforms, and the
 * world-space calls run it first, so asking for a world box also rewrites localPosition along the
 * chain.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// A direct parent without a RectTransform ends the chain, even if an object further up has one.
RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    if (RectTransform* p = parentRect()) {
        Rect pr = p->rect();
        return RectWithin(&pr);
    }
    return RectWithin(nullptr);
}

Vector2 RectTransform::LocalPositionInParent() const {
    RectTransform* p = parentRect();
    if (!p) return Vector2(transform().localPosition);
    Rect pr = p->rect();
    return PositionWithin(&pr);
}

void RectTransform::Apply() {
    std::vector<RectTransform*> chain;
    for (RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // A root without a parent box gets its own localPosition back and so stays where it was
        // put.
        Vector2 p = (*it)->LocalPositionInParent();
        (*it)->transform().localPosition.x = p.x;
        (*it)->transform().localPosition.y = p.y;
    }
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) {
    Apply();
    CornersOf(rect(), corners);
    transform().TransformPoints(corners, 4);
}

void RectTransform::CornersOf(const Rect& r, Vector3 corners[4]) {
    corners[0] = {r.x, r.y, 0};
    corners[1] = {r.x, r.y + r.height, 0};
    corners[2] = {r.x + r.width, r.y + r.height, 0};
    corners[3] = {r.x + r.width, r.y, 0};
}

Rect RectTransform::BoundsOf(const Vector3 c[4]) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 0; i < 4; ++i)
        x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x), y0 = std::min(y0, c[i].y),
        y1 = std::max(y1, c[i].y);
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectTransform::WorldRect() {
    Vector3 c[4];
    GetWorldCorners(c);
    return BoundsOf(c);
}

void RectTransform::SetAnchor(Vector2 anchor, Vector2 size, Vector2 position) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

// With margins 10 left and 30 right, pivot 0.5 and a parent 200 wide, sizeDelta.x is -40 and
// anchoredPosition.x is -10: the box is 160 wide, its pivot at 90 and its left edge at 10.
void RectTransform::Stretch(float left, float right, float bottom, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-(left + right), -(bottom + top)};
    // The pivot point moves with the uneven insets.
    anchoredPosition = {left * (1 - pivot.x) - right * pivot.x, bottom * (1 - pivot.y) - top * pivot.y};
}

void RectTransform::SetSize(Vector2 s) {
    Vector2 span;
    if (RectTransform* p = parentRect()) span = Vector2::Scale(p->size(), anchorMax - anchorMin);
    // Anchors spanning a parent 200 wide with a wanted width of 150 give a sizeDelta.x of -50.
    sizeDelta = s - span;
}

}  // namespace engine
