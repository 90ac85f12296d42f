#pragma once
// Normalized scroll positions that put a point or an item of the content at the viewport's
// centre; an axis that cannot scroll keeps its current value.
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class ScrollViewFocusFunctions {
public:
    static void FocusOnItem(engine::ScrollRect& scrollView, engine::RectTransform& item);
    static engine::Vector2 CalculateFocusedScrollPosition(engine::ScrollRect& scrollView,
                                                          engine::RectTransform& item);
    // `focusPoint` is measured from the content's lower-left corner, in content units.
    static engine::Vector2 CalculateFocusedScrollPosition(engine::ScrollRect& scrollView,
                                                          engine::Vector2 focusPoint);
};
