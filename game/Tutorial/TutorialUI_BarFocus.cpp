#include "game/Tutorial/TutorialUI_BarFocus.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/Tutorial/TutorialPhaseSO.h"

namespace {
void ScaleTo(engine::Transform* target, float scale, float duration) {
    engine::Tween::Scale(*target, engine::Vector3{scale, scale, scale}, duration)
        .SetEase(engine::Ease::outBack);
}
// The largest factor, at most `wanted`, by which the box can grow around `pivot` and stay
// inside `area`; never below 1, so a bar already too large is not shrunk.
float FittingFactor(const engine::Rect& box, engine::Vector2 pivot, const engine::Rect& area, float wanted) {
    float factor = wanted;
    auto limit = [&factor](float room, float reach) {
        if (reach > 0) factor = std::min(factor, room / reach);
    };
    limit(pivot.x - area.x, pivot.x - box.x);
    limit(area.x + area.width - pivot.x, box.x + box.width - pivot.x);
    limit(pivot.y - area.y, pivot.y - box.y);
    limit(area.y + area.height - pivot.y, box.y + box.height - pivot.y);
    return std::max(factor, 1.0f);
}
}  // namespace

void TutorialUI_BarFocus::OnEnable() {
    if (tapToContinue) tapToContinue->SetActive(false);
    StartCoroutine(ShowTapToContinue_CO());
}

engine::Routine TutorialUI_BarFocus::ShowTapToContinue_CO() {
    co_await engine::WaitForSeconds(tapToContinueDelay);
    if (tapToContinue) tapToContinue->SetActive(true);
}

void TutorialUI_BarFocus::OnDisable() {
    // Never enlarged (a quick tap before the contents showed): there is no size to go back
    // to, and shrinking the bar to nothing would lose it.
    if (hpBarOriginalScale <= 0 || !tutorialPhase) return;
    if (engine::Transform* target = tutorialPhase->GetTargetObject())
        ScaleTo(target, hpBarOriginalScale, scaleDuration);
}

engine::Routine TutorialUI_BarFocus::ShowUI_CO() {
    co_await TutorialUI_Base::ShowUI_CO();
    engine::Transform* target = tutorialPhase ? tutorialPhase->GetTargetObject() : nullptr;
    if (!target) co_return;
    hpBarOriginalScale = target->localScale.x;
    float factor = EnlargeFactor();
    if (auto* rect = target->gameObject()->GetComponent<engine::RectTransform>()) {
        rect->Apply();
        const engine::Vector3 pivot = target->position();
        factor = FittingFactor(rect->WorldRect(), {pivot.x, pivot.y}, ScreenArea(screenMargin), factor);
    }
    ScaleTo(target, hpBarOriginalScale * factor, scaleDuration);
}
