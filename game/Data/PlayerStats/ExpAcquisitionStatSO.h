#pragma once
// The factor applied to every experience reward.
#include "game/Data/PlayerStats/PlayerStatDataSO.h"

class ExpAcquisitionStatSO : public PlayerStatDataSO {
public:
    std::optional<PlayerStatType> StatType() const override { return PlayerStatType::expAcquisition; }
    std::string GetStatValueText(int statLevelOffset, const PlayerData* playerData) const override;
};
