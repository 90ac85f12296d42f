/*
 * Stops stamina recovery from StartPhase to EndPhase while a HUD bar is highlighted, and finishes
 * when ButtonClicked is raised.
 */
#include "game/Tutorial/Phases/TutorialPhase_Stamina.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Player/PlayerController.h"
#include "game/UI/Hud/Hud.h"

engine::Transform* TutorialPhase_Stamina::GetTargetObject() {
    if (engine::Transform* cached = CachedTarget()) return cached;
    Hud* hud = engine::Scene::FindObjectOfType<Hud>();
    engine::GameObject* bar = hud ? hud->staminaBar : nullptr;
    return CacheTarget(bar && bar->activeInHierarchy() ? &bar->transform() : nullptr,
                       "stamina bar in the HUD");
}

void TutorialPhase_Stamina::StartPhase() {
    if (PlayerController* player = PlayerController::Instance()) player->canRecoverStamina = false;
    // Dropping the old id first keeps a single handler if the phase is started again without
    // having been disposed.
    ButtonClicked.Unsubscribe(clickedId_);
    clickedId_ = ButtonClicked.Subscribe([this] { EndPhase(); });
}

void TutorialPhase_Stamina::EndPhase() {
    // Undoes what StartPhase switched off, as nothing else in this phase turns recovery back on.
    if (PlayerController* player = PlayerController::Instance()) player->canRecoverStamina = true;
    Dispose();
    TutorialPhaseSO::EndPhase();
}

// Recovery stays as it is: the scene is going away.
void TutorialPhase_Stamina::Dispose() {
    ButtonClicked.Unsubscribe(clickedId_);
    clickedId_ = 0;
}
