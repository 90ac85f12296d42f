/*
 * Reporting the stamina type earns the player-level multiplier, but no buff.
 */
#pragma once
// The stamina maximum.
#include "game/Data/PlayerStats/PlayerStatDataSO.h"

class StaminaStatSO : public PlayerStatDataSO {
public:
    std::optional<PlayerStatType> StatType() const override { return PlayerStatType::stamina; }
};
