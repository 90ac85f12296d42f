/*
 * Clones a line per entry of statsToShow in Awake, then hides itself; reopening reuses those lines
 * instead of cloning again.
 */
#include "game/UI/PlayerStatsPopup/PlayerStatsPopup.h"

#include "engine/core/GameObject.h"
#include "game/UI/PlayerStatsPopup/PlayerStatCell.h"

void PlayerStatsPopup::Awake() {
    SetupUpgradeCells();
    gameObject()->SetActive(false);
}

void PlayerStatsPopup::SetupUpgradeCells() {
    PlayerStatCell::CloneForEach(playerStatCellPrefab, statsToShow);
}

void PlayerStatsPopup::ClosePopupButton() {
    gameObject()->SetActive(false);
}
