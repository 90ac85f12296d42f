#pragma once
// The factor applied to every gold reward.
#include "game/Data/PlayerStats/PlayerStatDataSO.h"

class GoldAcquisitionStatSO : public PlayerStatDataSO {
public:
    std::optional<PlayerStatType> StatType() const override { return PlayerStatType::goldAcquisition; }
    std::string GetStatValueText(int statLevelOffset, const PlayerData* playerData) const override;
};
