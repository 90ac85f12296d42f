/*
 * Turns drags and wheel notches into movement of the content box behind the view. Both kinds of
 * input go through MoveBy, which converts a screen offset into a change of normalized position;
 * SetNormalizedPosition clamps that and shifts content->anchoredPosition. The scroll position is
 * not stored but measured from the two world boxes at each call.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// A view at 0 of size 100 over content at -50 of size 300 hides 200 and reads 50 / 200 = 0.25. The
// early return also keeps the division from meeting zero.
float NormalizedOnAxis(float viewMin, float viewSize, float contentMin, float contentSize) {
    float hidden = contentSize - viewSize;
    if (hidden <= 0) return 0;
    return Mathf::Clamp01((viewMin - contentMin) / hidden);
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    return viewport ? viewport : GetComponent<RectTransform>();
}

Vector2 ScrollRect::normalizedPosition() {
    RectTransform* view = viewRect();
    if (!content || !view) return {};
    Rect v = view->WorldRect(), c = content->WorldRect();
    return {NormalizedOnAxis(v.x, v.width, c.x, c.width), NormalizedOnAxis(v.y, v.height, c.y, c.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    RectTransform* view = viewRect();
    if (!content || !view) return;
    Rect v = view->WorldRect(), c = content->WorldRect();
    Vector2 delta;
    // The content's wanted left edge minus its present one, in screen pixels; an axis that fits
    // keeps a delta of zero.
    if (c.width > v.width) delta.x = (v.x - Mathf::Clamp01(value.x) * (c.width - v.width)) - c.x;
    if (c.height > v.height) delta.y = (v.y - Mathf::Clamp01(value.y) * (c.height - v.height)) - c.y;
    // anchoredPosition counts in the parent's units, so the screen delta is divided by the
    // parent's scale; a scale of zero gives no movement instead of a division by zero.
    Vector3 scale =
        content->transform().parent() ? content->transform().parent()->lossyScale() : Vector3::one();
    content->anchoredPosition +=
        Vector2{scale.x != 0 ? delta.x / scale.x : 0, scale.y != 0 ? delta.y / scale.y : 0};
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, normalizedPosition().y});
}
void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

// Each drag event carries its own delta, so there is no starting point to record.
void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& data) {
    MoveBy(data.delta);
}

void ScrollRect::OnScroll(PointerEventData& data) {
    RectTransform* view = viewRect();
    if (!view) return;
    Vector2 notches = data.scrollDelta;
    // A vertical notch of 1 becomes -1 sideways, which at scale 1 and the default sensitivity
    // moves the content 120 pixels right.
    if (!vertical && horizontal && notches.x == 0) notches = {-notches.y, 0};
    const Vector3 scale = view->transform().lossyScale();
    // Content follows the wheel as it follows a finger dragging it the other way.
    MoveBy({-notches.x * scrollSensitivity * scale.x, -notches.y * scrollSensitivity * scale.y});
}

// With 200 pixels hidden, a drag of 20 to the right lowers the position by 0.1. The result may
// leave 0 to 1 here; SetNormalizedPosition brings it back.
void ScrollRect::MoveBy(Vector2 d) {
    RectTransform* view = viewRect();
    if (!content || !view) return;
    Rect v = view->WorldRect(), c = content->WorldRect();
    Vector2 now = normalizedPosition(), next = now;
    // Dragging the content right shows more of its left side: the position falls.
    if (horizontal && c.width > v.width) next.x = now.x - d.x / (c.width - v.width);
    if (vertical && c.height > v.height) next.y = now.y - d.y / (c.height - v.height);
    SetNormalizedPosition(next);
}

}  // namespace engine
