#pragma once
// The factor by which a super summon multiplies the summoning power.
#include "game/Data/PlayerStats/PlayerStatDataSO.h"

class SuperSummonPowerStatSO : public PlayerStatDataSO {
public:
    std::optional<PlayerStatType> StatType() const override { return PlayerStatType::superPullPower; }
    std::string GetStatValueText(int statLevelOffset, const PlayerData* playerData) const override;
    // The summoning power of one super summon.
    BigNumber GetSuperPullPower(const PlayerData* playerData) const;
    std::string GetSuperPullPowerText(const PlayerData* playerData) const;
};
