#pragma once
// The chance, between 0 and 1, that a damage cycle is a super summon.
#include "game/Data/PlayerStats/PlayerStatDataSO.h"

class SuperSummonProbabilityStatSO : public PlayerStatDataSO {
public:
    std::optional<PlayerStatType> StatType() const override { return PlayerStatType::superPullProbability; }
    std::string GetStatValueText(int statLevelOffset, const PlayerData* playerData) const override;
};
