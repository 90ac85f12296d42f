#include "game/Tutorial/TutorialUI_BarFocus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "game/Tutorial/TutorialPhaseSO.h"

namespace {
void ScaleTo(engine::Transform* target, float scale, float duration) {
    engine::Tween::Scale(*target, engine::Vector3{scale, scale, scale}, duration).SetEase(engine::Ease::outBack);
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
    if (engine::Transform* target = tutorialPhase->GetTargetObject()) ScaleTo(target, hpBarOriginalScale, scaleDuration);
}

engine::Routine TutorialUI_BarFocus::ShowUI_CO() {
    co_await TutorialUI_Base::ShowUI_CO();
    engine::Transform* target = tutorialPhase ? tutorialPhase->GetTargetObject() : nullptr;
    if (!target) co_return;
    hpBarOriginalScale = target->localScale.x;
    ScaleTo(target, hpBarOriginalScale * EnlargeFactor(), scaleDuration);
}
