#pragma once
// Summoning power: the power handed to the object each damage cycle.
#include "game/Data/PlayerStats/PlayerStatDataSO.h"

class SummonPowerStatSO : public PlayerStatDataSO {
public:
    std::optional<PlayerStatType> StatType() const override { return PlayerStatType::pullPower; }
};
