#include "game/UI/PlayerStatsPopup/PlayerStatsPopup.h"

#include "engine/core/GameObject.h"
#include "game/Scene/UIFactory.h"
#include "game/UI/PlayerStatsPopup/PlayerStatCell.h"

void PlayerStatsPopup::Awake() {
    SetupUpgradeCells();
    gameObject()->SetActive(false);
}

void PlayerStatsPopup::SetupUpgradeCells() {
    if (!playerStatCellPrefab) return;
    engine::GameObject* original = playerStatCellPrefab->gameObject();
    for (PlayerStatDataSO* stat : statsToShow) {
        engine::GameObject* clone = UIFactory::Clone(original, original->transform().parent());
        if (!clone) continue;
        if (auto* cell = clone->GetComponent<PlayerStatCell>()) cell->stat = stat;
        clone->SetActive(true);
    }
    original->SetActive(false);
}

void PlayerStatsPopup::ClosePopupButton() { gameObject()->SetActive(false); }
