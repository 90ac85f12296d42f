/*
 * Builds the row cells once from a template and tells whether some listed stat can be upgraded
 * now. That answer comes from the stats themselves, so it does not depend on the cells.
 */
#include "game/UI/UpgradesPopup/UpgradesSection.h"

#include "engine/core/GameObject.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Kit/UIFactory.h"
#include "game/UI/UpgradesPopup/UpgradeStatCell.h"
#include "game/Utility/SaveLoadManager.h"

void UpgradesSection::Awake() {
    if (!upgradeStatCellPrefab) return;
    engine::GameObject* original = upgradeStatCellPrefab->gameObject();
    for (PlayerStatDataSO* stat : statsToShow) {
        engine::GameObject* clone = UIFactory::Clone(original, original->transform().parent());
        if (!clone) continue;
        // Setup goes before activation, so a clone that starts inactive has its stat by OnEnable.
        if (auto* cell = clone->GetComponent<UpgradeStatCell>()) cell->Setup(stat);
        clone->SetActive(true);
    }
    original->SetActive(false);
}

bool UpgradesSection::UpgradeAvailable() const {
    for (PlayerStatDataSO* stat : statsToShow)
        if (stat && stat->CanUpgradeStat(SaveLoadManager::LiveRecord())) return true;
    return false;
}
