/*
 * Loops a scale animation on the hand's container from OnEnable until OnDisable.
 */
#include "game/Tutorial/TutorialHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

void TutorialHand::OnEnable() {
    if (!handContainer) return;
    engine::Transform& t = handContainer->transform();
    // The last tween may have been killed part-way down, so the scale is restored first.
    t.localScale = {1, 1, 1};
    handAnim = engine::Tween::Sequence();
    // One cycle lasts 0.5 + 0.2 + 0.5 = 1.2 seconds.
    handAnim.Append(engine::Tween::Scale(t, 0.7f, 0.5f))
        .Append(engine::Tween::Scale(t, 1.0f, 0.2f))
        .AppendInterval(0.5f)
        .SetLoops(-1, engine::LoopType::restart)
        .SetLink(handContainer->gameObject());
}

void TutorialHand::OnDisable() {
    handAnim.Kill(false);
}
