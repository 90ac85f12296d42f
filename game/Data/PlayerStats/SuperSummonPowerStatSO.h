#pragma once
// The factor by which a super summon multiplies the summoning power.
#include "game/Data/PlayerStats/PlayerStatDataSO.h"

class SuperSummonPowerStatSO : public PlayerStatDataSO {
public:
    std::optional<PlayerStatType> StatType() const override { return PlayerStatType::superPullPower; }
    std::string GetStatValueText(int statLevelOffset = 0) const override;
    // The summoning power of one super summon, for the live record.
    BigNumber GetSuperPullPower() const;
    std::string GetSuperPullPowerText() const;
};
