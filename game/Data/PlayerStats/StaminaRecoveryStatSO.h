/*
 * Reporting its own type makes the inherited value grow with the player level; only the text is
 * formatted differently.
 */
#pragma once
// Stamina recovered per second.
#include "game/Data/PlayerStats/PlayerStatDataSO.h"

class StaminaRecoveryStatSO : public PlayerStatDataSO {
public:
    std::optional<PlayerStatType> StatType() const override { return PlayerStatType::staminaRecovery; }
    std::string GetStatValueText(int statLevelOffset, const PlayerData* playerData) const override;
};
