/*
 * Moves a popup's window from below the canvas to its resting place, and scrolls a list to a given
 * cell. Awake must record the resting place before OnEnable moves the window, because the slide
 * uses it as its target.
 */
#include "game/UI/GenericPopup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/UI/ScrollViewFocusFunctions.h"

namespace {
// The nearest enclosing canvas: the window starts just below its bottom edge.
engine::RectTransform* EnclosingCanvasRect(engine::Transform& from) {
    // The search starts with the given transform itself, then climbs; reaching the root without a
    // canvas gives null.
    for (engine::Transform* t = &from; t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<engine::Canvas>()) return canvas->rectTransform();
    return nullptr;
}
}  // namespace

void GenericPopup::Awake() {
    if (popup) popupDefaultPos = {popup->anchoredPosition.x, popup->anchoredPosition.y, 0};
}

void GenericPopup::OnEnable() {
    if (!popup) return;
    engine::RectTransform* canvasRect = EnclosingCanvasRect(popup->transform());
    const float canvasHeight = canvasRect ? canvasRect->size().y : 0.0f;
    const float popupHeight = popup->sizeDelta.y;
    // With centred anchors and pivot, a canvas 1000 high and a window 400 high give -500 - 200 =
    // -700, which puts the window's top edge exactly on the canvas's bottom edge.
    popup->anchoredPosition = {popup->anchoredPosition.x, -0.5f * canvasHeight - 0.5f * popupHeight};
    // The tween works on the window's pointer, so it is linked to the window's object; the outBack
    // ease overshoots the target slightly before settling.
    engine::RectTransform* window = popup;
    engine::Tween::To([window] { return window->anchoredPosition; },
                      [window](engine::Vector2 v) { window->anchoredPosition = v; },
                      engine::Vector2{popupDefaultPos.x, popupDefaultPos.y}, slideInDuration)
        .SetEase(engine::Ease::outBack)
        .SetLink(popup->gameObject());
}

engine::RoutineHandle GenericPopup::CenterOnCell(engine::GameObject* cell) {
    return StartCoroutine(CenterOnCell_CO(cell));
}

engine::Routine GenericPopup::CenterOnCell_CO(engine::GameObject* cell) {
    // The cell may be destroyed during the one-frame wait, for instance by a list being rebuilt,
    // so only a weak reference is held across it.
    std::weak_ptr<engine::GameObject> cellRef = cell ? cell->weak() : std::weak_ptr<engine::GameObject>{};
    co_await engine::NextFrame();
    auto alive = cellRef.lock();
    if (!alive || alive->isDestroyed()) co_return;
    auto* scroll = gameObject()->GetComponentInChildren<engine::ScrollRect>(true);
    auto* item = alive->GetComponent<engine::RectTransform>();
    if (scroll && item) ScrollViewFocusFunctions::FocusOnItem(*scroll, *item);
}
