/*
 * Places a tutorial phase's text box and hand and keeps them on screen. Setup stores the phase,
 * hides the contents and starts ShowUI_CO, which waits out the delay, positions the elements,
 * fills in the text and then lets the container appear. From that point Update takes over and, in
 * phases without dimming, hides the container while a popup is open. The free functions at the top
 * do the geometry: they compare world rectangles directly with ScreenArea's pixels and turn the
 * result into anchored positions.
 */
#include "game/Tutorial/TutorialUI_Base.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Tutorial/TutorialPhaseSO.h"
#include "game/UI/GenericPopup.h"

namespace {
// Puts the element's pivot on a world point by way of its anchored position, so a later
// offset in anchored units adds to it.
void PlaceAt(engine::RectTransform* rect, engine::Vector3 world) {
    rect->Apply();
    engine::Transform* parent = rect->transform().parent();
    engine::Vector2 local =
        parent ? engine::Vector2(parent->InverseTransformPoint(world)) : engine::Vector2(world);
    // Local position minus anchored position gives the point the anchors stand for, and
    // subtracting that turns a parent-space point into an anchored one. With local x 300, anchored
    // x 50 and a target at 400, the anchor point is 250 and the new anchored x is 150.
    engine::Vector2 anchorPoint = rect->LocalPositionInParent() - rect->anchoredPosition;
    rect->anchoredPosition = local - anchorPoint;
    rect->Apply();
}

// The element's box together with the boxes drawn below it (the hand's picture is offset
// from the hand).
engine::Rect Bounds(engine::RectTransform* rect) {
    engine::Rect box = rect->WorldRect();
    for (auto* child : rect->gameObject()->GetComponentsInChildren<engine::RectTransform>(true)) {
        if (child == rect) continue;
        const engine::Rect r = child->WorldRect();
        const float x0 = std::min(box.x, r.x), y0 = std::min(box.y, r.y);
        const float x1 = std::max(box.x + box.width, r.x + r.width),
                    y1 = std::max(box.y + box.height, r.y + r.height);
        box = {x0, y0, x1 - x0, y1 - y0};
    }
    return box;
}

// How far a span has to move to lie inside [lo, hi]; one too long for it is centred.
float ShiftInto(float start, float length, float lo, float hi) {
    // A span of 120 starting at 10 in an area from 0 to 100 moves by -20, so it sticks out by 10
    // at both ends; a span of 20 starting at 90 moves by -10.
    if (length > hi - lo) return (lo + hi - length) * 0.5f - start;
    if (start < lo) return lo - start;
    if (start + length > hi) return hi - (start + length);
    return 0;
}

void KeepInside(engine::RectTransform* rect, const engine::Rect& area) {
    rect->Apply();
    const engine::Rect box = Bounds(rect);
    const float dx = ShiftInto(box.x, box.width, area.x, area.x + area.width);
    const float dy = ShiftInto(box.y, box.height, area.y, area.y + area.height);
    if (dx == 0 && dy == 0) return;
    const engine::Vector3 at = rect->transform().position();
    // The shift found for the whole box can be applied to the pivot, because the children move
    // with the element.
    PlaceAt(rect, {at.x + dx, at.y + dy, at.z});
}

void Position(engine::RectTransform* rect, TutorialPhaseSO::PosType type, engine::Vector2 pos,
              engine::Transform* target, const engine::Rect& area) {
    if (!rect) return;
    if (type == TutorialPhaseSO::PosType::relative && target) {
        if (auto* targetRect = target->gameObject()->GetComponent<engine::RectTransform>())
            targetRect->Apply();
        PlaceAt(rect, target->position());
        rect->anchoredPosition = rect->anchoredPosition + pos;
    } else {
        // Also taken when a relative position has no target: the offset then counts from the
        // element's own anchor point.
        rect->anchoredPosition = pos;
    }
    // Has to follow the placing, since the offset itself can push the element over the edge.
    KeepInside(rect, area);
}
}  // namespace

void TutorialUI_Base::Setup(TutorialPhaseSO* phase) {
    tutorialPhase = phase;
    if (container) container->SetActive(false);
    if (auto* canvas = GetComponent<engine::Canvas>())
        canvas->sortingOrder = phase ? phase->canvasSortingOrder : 98;
    // Read before ShowUI_CO starts, because that routine sets the image's alpha to 0 and later
    // fades it back to the value kept here.
    if (auto* image = background ? background->GetComponent<engine::Image>() : nullptr)
        backgroundAlpha = image->color.a;
    StartCoroutine(ShowUI_CO());
}

engine::Rect TutorialUI_Base::ScreenArea(float margin) const {
    const engine::Canvas* canvas = GetComponent<engine::Canvas>();
    const engine::Vector2 reference = canvas ? canvas->referenceResolution : engine::Vector2{1125, 2436};
    const float scale = canvas ? canvas->scaleFactor() : 1;
    // With the default reference and a margin of 24 this is 1077 by 2388 reference pixels,
    // multiplied by the canvas scale; the result is then centred on the screen.
    const engine::Vector2 size = (reference - engine::Vector2{2 * margin, 2 * margin}) * scale;
    const engine::Vector2 centre = engine::Canvas::screenSize * 0.5f;
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

bool TutorialUI_Base::PopupOpen() const {
    // Weak references let a popup destroyed since the search count as closed.
    for (const auto& popup : popups_)
        if (auto go = popup.lock(); go && !go->isDestroyed() && go->activeInHierarchy()) return true;
    return false;
}

// The undimmed hint would otherwise lie over a popup's title and close button.
void TutorialUI_Base::Update() {
    // Without the contentsShown_ test the container would be switched on during the delay, when
    // popups_ is still empty and PopupOpen returns false.
    if (!contentsShown_ || !container || !tutorialPhase || tutorialPhase->showBackground) return;
    const bool show = !PopupOpen();
    if (container->activeSelf() != show) container->SetActive(show);
}

engine::Routine TutorialUI_Base::ShowUI_CO() {
    TutorialPhaseSO* phase = tutorialPhase;
    if (!phase) co_return;
    engine::Image* backgroundImage = background ? background->GetComponent<engine::Image>() : nullptr;
    // Cleared before the background is switched on, so the dimming does not flash at full strength
    // ahead of the delay.
    if (phase->showBackground && backgroundImage) backgroundImage->color.a = 0;
    if (background) background->SetActive(phase->showBackground);

    co_await engine::WaitForSeconds(phase->GetUIShowDelay());

    if (phase->showBackground && backgroundImage) {
        engine::Tween::Fade([backgroundImage] { return backgroundImage->color; },
                            [backgroundImage](engine::Color c) { backgroundImage->color = c; },
                            backgroundAlpha, backgroundFadeDuration)
            .SetLink(background);
    }
    if (tutorialHand) tutorialHand->gameObject()->SetActive(phase->showHand);

    // Lays out the scene's canvases, so the target's position is this frame's.
    engine::Canvas::ForceUpdateCanvases();
    engine::Transform* target = phase->GetTargetObject();
    const engine::Rect area = ScreenArea(screenMargin);
    Position(tutorialHand, phase->handPosType, phase->handPos, target, area);
    Position(tutorialText, phase->tutorialTextPosType, phase->tutorialTextPos, target, area);
    if (tutorialText)
        if (auto* label = tutorialText->gameObject()->GetComponentInChildren<engine::Text>(true))
            label->text = phase->GetTutorialText();

    // Dimmed phases leave the list empty, so PopupOpen is false for them and the container shows
    // even if a popup is open.
    if (!phase->showBackground)
        for (GenericPopup* popup : engine::Scene::FindObjectsOfType<GenericPopup>(true))
            popups_.push_back(popup->gameObject()->weak());
    contentsShown_ = true;
    if (container) container->SetActive(!PopupOpen());

    if (phase->HighlightObject() && tutorialHand) {
        // Above the lifted target; without a target the hand keeps the overlay's order.
        engine::GameObject* handObject = tutorialHand->gameObject();
        auto* canvas = handObject->GetComponent<engine::Canvas>();
        if (!canvas) canvas = handObject->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = phase->handSortingOrder;
    }
}
