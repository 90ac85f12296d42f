#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class RectTransform;

// A window (the viewport) onto a larger content box that the pointer drags. The normalized
// position is 0 with the content's left/bottom edge at the viewport's, 1 with its
// right/top edge at the viewport's; movement stays inside that range. An axis whose
// content fits reads 0 and does not move.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // this object's box when unset
    bool horizontal = true;
    bool vertical = true;
    // Reference pixels of the canvas the content moves per notch of the wheel.
    float scrollSensitivity = 120;

    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    RectTransform* viewRect() const;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    // Turning the wheel up shows what lies above; a list that only runs sideways takes the
    // wheel sideways.
    void OnScroll(PointerEventData& data) override;

private:
    // Moves the content by a screen-space offset, kept inside the scroll range.
    void MoveBy(Vector2 screenDelta);
};

}  // namespace engine
