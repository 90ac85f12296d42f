/*
 * Directs the player to the tab button and finishes on the popup's opened event, using the base
 * class for the target cache.
 */
#include "game/Tutorial/Phases/TutorialPhase_UpgradeButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/UI/TabBar/TabBar_UpgradePopupButton.h"
#include "game/UI/UpgradesPopup/UpgradeStatsPopup.h"

engine::Transform* TutorialPhase_UpgradeButton::GetTargetObject() {
    if (engine::Transform* cached = CachedTarget()) return cached;
    auto* button = engine::Scene::FindObjectOfType<TabBar_UpgradePopupButton>();
    return CacheTarget(button ? &button->transform() : nullptr, "upgrades tab button");
}

void TutorialPhase_UpgradeButton::StartPhase() {
    Dispose();
    openedId_ = UpgradeStatsPopup::OnPopupOpened.Subscribe([this] { EndPhase(); });
}

void TutorialPhase_UpgradeButton::EndPhase() {
    // Must come before the base call, which may start the next phase at once; if that were this
    // same object, a later Dispose would drop its new subscription.
    Dispose();
    TutorialPhaseSO::EndPhase();
}

void TutorialPhase_UpgradeButton::Dispose() {
    UpgradeStatsPopup::OnPopupOpened.Unsubscribe(openedId_);
    openedId_ = 0;
}
