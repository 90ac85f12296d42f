/*
 * Finds the popup row that shows the configured stat, so it can be highlighted, and finishes on
 * the next stat upgrade.
 */
#include "game/Tutorial/Phases/TutorialPhase_UpgradeStat.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/UI/UpgradesPopup/UpgradeStatCell.h"

void TutorialPhase_UpgradeStat::Read(engine::AssetReader& r) {
    // Without the base call the shared overlay and save settings would keep their defaults.
    TutorialPhaseSO::Read(r);
    r.Ref("statToUpgrade", statToUpgrade);
}

engine::Transform* TutorialPhase_UpgradeStat::GetTargetObject() {
    if (engine::Transform* cached = CachedTarget()) return cached;
    engine::Transform* found = nullptr;
    // Stats are matched by pointer and the first match wins; with no match null is cached, and the
    // next call searches the rows anew.
    for (UpgradeStatCell* cell : engine::Scene::FindObjectsOfType<UpgradeStatCell>())
        if (cell->stat == statToUpgrade) {
            found = &cell->transform();
            break;
        }
    return CacheTarget(found, "upgrades row of the stat to upgrade");
}

void TutorialPhase_UpgradeStat::StartPhase() {
    Dispose();
    upgradedId_ = PlayerStatDataSO::OnStatUpgraded.Subscribe([this] { EndPhase(); });
}

void TutorialPhase_UpgradeStat::EndPhase() {
    Dispose();
    TutorialPhaseSO::EndPhase();
}

void TutorialPhase_UpgradeStat::Dispose() {
    PlayerStatDataSO::OnStatUpgraded.Unsubscribe(upgradedId_);
    upgradedId_ = 0;
}
