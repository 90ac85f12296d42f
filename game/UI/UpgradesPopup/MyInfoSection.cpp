/*
 * Builds the stat cells once in Awake, then hides itself; each later enable refills the equippable
 * cells from the record, so equipment changed in the meantime appears on reopening.
 */
#include "game/UI/UpgradesPopup/MyInfoSection.h"

#include "engine/core/GameObject.h"
#include "game/UI/PlayerStatsPopup/PlayerStatCell.h"
#include "game/UI/UpgradesPopup/EquippableInfoCell.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

void MyInfoSection::Awake() {
    SetupUpgradeCells();
    built_ = true;
    gameObject()->SetActive(false);
}

void MyInfoSection::OnEnable() {
    // The first enable comes before Awake has hidden the section; nothing to show yet.
    if (built_) SetupEquippablesCells();
}

void MyInfoSection::SetupUpgradeCells() {
    PlayerStatCell::CloneForEach(playerStatCellPrefab, statsToShow);
}

void MyInfoSection::SetupEquippablesCells() {
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) return;
    auto& equipped = save->GetPlayerData().equippedEquippables;
    for (auto& [category, cell] : equippablesCells) {
        auto* entry = equipped.TryGet(category);
        // A category without a saved entry is skipped, and its cell keeps what it showed before.
        if (cell && entry) cell->Setup(entry->Value());
    }
}
