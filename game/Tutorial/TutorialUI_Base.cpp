#include "game/Tutorial/TutorialUI_Base.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Tutorial/TutorialPhaseSO.h"

namespace {
// Puts the element's pivot on a world point by way of its anchored position, so a later
// offset in anchored units adds to it.
void PlaceAt(engine::RectTransform* rect, engine::Vector3 world) {
    rect->Apply();
    engine::Transform* parent = rect->transform().parent();
    engine::Vector2 local = parent ? engine::Vector2(parent->InverseTransformPoint(world)) : engine::Vector2(world);
    engine::Vector2 anchorPoint = rect->LocalPositionInParent() - rect->anchoredPosition;
    rect->anchoredPosition = local - anchorPoint;
    rect->Apply();
}

void Position(engine::RectTransform* rect, TutorialPhaseSO::PosType type, engine::Vector2 pos,
              engine::Transform* target) {
    if (!rect) return;
    if (type == TutorialPhaseSO::PosType::relative && target) {
        if (auto* targetRect = target->gameObject()->GetComponent<engine::RectTransform>()) targetRect->Apply();
        PlaceAt(rect, target->position());
        rect->anchoredPosition = rect->anchoredPosition + pos;
    } else {
        rect->anchoredPosition = pos;
    }
    rect->Apply();
}
}  // namespace

void TutorialUI_Base::Setup(TutorialPhaseSO* phase) {
    tutorialPhase = phase;
    if (container) container->SetActive(false);
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->sortingOrder = phase ? phase->canvasSortingOrder : 98;
    if (auto* image = background ? background->GetComponent<engine::Image>() : nullptr) backgroundAlpha = image->color.a;
    StartCoroutine(ShowUI_CO());
}

engine::Routine TutorialUI_Base::ShowUI_CO() {
    TutorialPhaseSO* phase = tutorialPhase;
    if (!phase) co_return;
    engine::Image* backgroundImage = background ? background->GetComponent<engine::Image>() : nullptr;
    if (phase->showBackground && backgroundImage) backgroundImage->color.a = 0;
    if (background) background->SetActive(phase->showBackground);

    co_await engine::WaitForSeconds(phase->GetUIShowDelay());

    if (phase->showBackground && backgroundImage) {
        engine::Tween::Fade([backgroundImage] { return backgroundImage->color; },
                            [backgroundImage](engine::Color c) { backgroundImage->color = c; }, backgroundAlpha,
                            backgroundFadeDuration)
            .SetLink(background);
    }
    if (tutorialHand) tutorialHand->gameObject()->SetActive(phase->showHand);

    // Lays out the scene's canvases, so the target's position is this frame's.
    engine::Canvas::ForceUpdateCanvases();
    engine::Transform* target = phase->GetTargetObject();
    Position(tutorialHand, phase->handPosType, phase->handPos, target);
    Position(tutorialText, phase->tutorialTextPosType, phase->tutorialTextPos, target);
    if (tutorialText)
        if (auto* label = tutorialText->gameObject()->GetComponentInChildren<engine::Text>(true))
            label->text = phase->GetTutorialText();

    if (container) container->SetActive(true);

    if (phase->HighlightObject() && tutorialHand) {
        // Above the lifted target; without a target the hand keeps the overlay's order.
        engine::GameObject* handObject = tutorialHand->gameObject();
        auto* canvas = handObject->GetComponent<engine::Canvas>();
        if (!canvas) canvas = handObject->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = phase->handSortingOrder;
    }
}
