/*
 * Works out where a scroll view must stand to centre an item or a point. The item version converts
 * the item's centre into a distance from the content's lower-left corner and hands it to the point
 * version, which turns it into a clamped 0 to 1 position per axis.
 */
#include "game/UI/ScrollViewFocusFunctions.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

void ScrollViewFocusFunctions::FocusOnItem(engine::ScrollRect& scrollView, engine::RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

engine::Vector2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(engine::ScrollRect& scrollView,
                                                                         engine::RectTransform& item) {
    engine::RectTransform* content = scrollView.content;
    if (!content) return scrollView.normalizedPosition();
    item.Apply();
    content->Apply();
    const engine::Rect r = item.rect();
    const engine::Vector3 world =
        item.transform().TransformPoint({r.x + 0.5f * r.width, r.y + 0.5f * r.height, 0});
    const engine::Vector3 local = content->transform().InverseTransformPoint(world);
    const engine::Vector2 size = content->size();
    // Local coordinates start at the pivot, so the pivot's offset is added. With a width of 1000
    // and a pivot of 0.5, a local x of -200 becomes 300 from the left edge.
    const engine::Vector2 fromCorner{local.x + size.x * content->pivot.x,
                                     local.y + size.y * content->pivot.y};
    return CalculateFocusedScrollPosition(scrollView, fromCorner);
}

engine::Vector2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(engine::ScrollRect& scrollView,
                                                                         engine::Vector2 focusPoint) {
    engine::Vector2 result = scrollView.normalizedPosition();
    engine::RectTransform* content = scrollView.content;
    if (!content) return result;
    engine::RectTransform* viewport = content->parentRect();
    if (!viewport) return result;
    const engine::Vector3 scale = content->transform().localScale;
    // The viewport is the content's parent, so size and focus point are scaled into the parent's
    // units before they are compared.
    const engine::Vector2 contentSize{content->size().x * scale.x, content->size().y * scale.y};
    const engine::Vector2 viewportSize = viewport->size();
    focusPoint = {focusPoint.x * scale.x, focusPoint.y * scale.y};
    // The strict comparison also keeps the divisor above zero. With content 1000 wide and a
    // viewport of 400, a focus at 500 gives (500 - 200) / 600 = 0.5, while one at 100 gives a
    // negative value that clamps to 0.
    if (scrollView.horizontal && contentSize.x > viewportSize.x)
        result.x =
            engine::Mathf::Clamp01((focusPoint.x - 0.5f * viewportSize.x) / (contentSize.x - viewportSize.x));
    if (scrollView.vertical && contentSize.y > viewportSize.y)
        result.y =
            engine::Mathf::Clamp01((focusPoint.y - 0.5f * viewportSize.y) / (contentSize.y - viewportSize.y));
    return result;
}
