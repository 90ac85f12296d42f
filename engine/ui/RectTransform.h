#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

namespace engine {

// The box of an interface element inside its parent's box. The anchors are fractions of
// the parent box; the element's pivot sits at the anchor point (interpolated by the pivot
// between the anchor corners) plus anchoredPosition, and its size is the anchors' span
// plus sizeDelta. World space of the interface is screen pixels.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // The RectTransform of the direct parent, if it has one.
    RectTransform* parentRect() const;
    // In the element's own space: the pivot is at (0, 0).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Where the pivot lies in the parent's space.
    Vector2 LocalPositionInParent() const;
    // Writes the layout into this transform and its parents' (x and y of localPosition).
    void Apply();
    // The same arithmetic as rect() and LocalPositionInParent() from a parent box already
    // known (none: no parent box), for walks that go down the tree once.
    Rect RectWithin(const Rect* parent) const {
        Vector2 s = sizeDelta;
        if (parent) s += Vector2::Scale(parent->size(), anchorMax - anchorMin);
        return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    }
    Vector2 PositionWithin(const Rect* parent) const {
        if (!parent) return Vector2(transform().localPosition);
        Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
        return parent->min() + Vector2::Scale(parent->size(), anchor) + anchoredPosition;
    }
    // bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]);
    // A local box's corners in that order, and the axis-aligned box around four points.
    static void CornersOf(const Rect& r, Vector3 corners[4]);
    static Rect BoundsOf(const Vector3 corners[4]);
    // Axis-aligned box around the corners, in screen pixels.
    Rect WorldRect();

    // Anchors on one point of the parent with the given size there.
    void SetAnchor(Vector2 anchor, Vector2 size, Vector2 position = {});
    // Anchors on the parent's edges, inset by the given margins.
    void Stretch(float left = 0, float right = 0, float bottom = 0, float top = 0);
    void SetSize(Vector2 size);  // keeps the anchors
};

}  // namespace engine
