#pragma once
// The factor applied to every experience reward.
#include "game/Data/PlayerStats/PlayerStatDataSO.h"

class ExpAcquisitionStatSO : public PlayerStatDataSO {
public:
    std::string GetStatValueText(int statLevelOffset = 0) const override;
};
