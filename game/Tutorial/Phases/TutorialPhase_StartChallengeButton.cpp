#include "game/Tutorial/Phases/TutorialPhase_StartChallengeButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ChallengeManager.h"
#include "game/UI/ChallengeUI.h"

engine::Transform* TutorialPhase_StartChallengeButton::GetTargetObject() {
    if (engine::Transform* cached = CachedTarget()) return cached;
    auto* screen = engine::Scene::FindObjectOfType<ChallengeUI>();
    engine::GameObject* start = screen ? screen->startChallengeButton : nullptr;
    if (!start || !start->activeInHierarchy())
        return CacheTarget(nullptr, "start button of the challenge goal popup");
    // Only on the look-up that finds it; the screen shows it again the next time it opens.
    if (screen->closePopupButton) screen->closePopupButton->SetActive(false);
    return CacheTarget(&start->transform(), "start button of the challenge goal popup");
}

void TutorialPhase_StartChallengeButton::StartPhase() {
    // The goal popup is built anew for every challenge: never point at an old one.
    targetObject = nullptr;
    Dispose();
    startedId_ =
        ChallengeManager::OnChallengeStarted.Subscribe([this](ChallengeDataSO*, MatchMode) { EndPhase(); });
}

void TutorialPhase_StartChallengeButton::EndPhase() {
    Dispose();
    TutorialPhaseSO::EndPhase();
}

void TutorialPhase_StartChallengeButton::Dispose() {
    ChallengeManager::OnChallengeStarted.Unsubscribe(startedId_);
    startedId_ = 0;
}
