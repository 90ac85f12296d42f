/*
 * Finds the challenge button as the phase's target, reusing a cached one when there is one, and
 * listens for a challenge being prepared. That event runs EndPhase, which drops the subscription
 * before the base class ends the phase.
 */
#include "game/Tutorial/Phases/TutorialPhase_ChallengeButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ChallengeManager.h"
#include "game/UI/Hud/ChallengeButton.h"

engine::Transform* TutorialPhase_ChallengeButton::GetTargetObject() {
    if (engine::Transform* cached = CachedTarget()) return cached;
    // Hidden (so not found) when the selected object has no challenge left.
    auto* button = engine::Scene::FindObjectOfType<ChallengeButton>();
    return CacheTarget(button ? &button->transform() : nullptr, "challenge button");
}

void TutorialPhase_ChallengeButton::StartPhase() {
    // Drops any earlier subscription, so starting twice does not leave two handlers.
    Dispose();
    preStartedId_ = ChallengeManager::OnPreChallengeStarted.Subscribe(
        [this](EnemyDataSO*, ChallengeDataSO*) { EndPhase(); });
}

void TutorialPhase_ChallengeButton::EndPhase() {
    Dispose();
    TutorialPhaseSO::EndPhase();
}

void TutorialPhase_ChallengeButton::Dispose() {
    ChallengeManager::OnPreChallengeStarted.Unsubscribe(preStartedId_);
    preStartedId_ = 0;
}
