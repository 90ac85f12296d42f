/*
 * Highlights a bar of the HUD and finishes once ButtonClicked is raised, holding one subscription
 * between StartPhase and Dispose.
 */
#include "game/Tutorial/Phases/TutorialPhase_Energy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/UI/Hud/Hud.h"

engine::Transform* TutorialPhase_Energy::GetTargetObject() {
    if (engine::Transform* cached = CachedTarget()) return cached;
    Hud* hud = engine::Scene::FindObjectOfType<Hud>();
    // A missing or inactive bar yields null, so the phase runs without a highlight and the next
    // call searches again.
    engine::GameObject* bar = hud ? hud->enemyHpBarContainer : nullptr;
    return CacheTarget(bar && bar->activeInHierarchy() ? &bar->transform() : nullptr,
                       "object bar in the HUD");
}

void TutorialPhase_Energy::StartPhase() {
    ButtonClicked.Unsubscribe(clickedId_);
    clickedId_ = ButtonClicked.Subscribe([this] { EndPhase(); });
}

void TutorialPhase_Energy::EndPhase() {
    Dispose();
    TutorialPhaseSO::EndPhase();
}

void TutorialPhase_Energy::Dispose() {
    ButtonClicked.Unsubscribe(clickedId_);
    clickedId_ = 0;
}
