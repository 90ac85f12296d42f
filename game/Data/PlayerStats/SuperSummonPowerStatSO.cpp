#include "game/Data/PlayerStats/SuperSummonPowerStatSO.h"

#include "game/Data/GameDesignSO.h"
#include "game/Utility/GameDesign.h"

std::string SuperSummonPowerStatSO::GetStatValueText(int statLevelOffset) const {
    return (GetStatValue(statLevelOffset) * 100).ToString("F0") + "%";
}

BigNumber SuperSummonPowerStatSO::GetSuperPullPower() const {
    const GameDesignSO* config = GameDesign::Config();
    PlayerStatDataSO* const* pullPower =
        config ? config->playerStats.TryGet(PlayerStatType::pullPower) : nullptr;
    if (!pullPower || !*pullPower) return GetStatValue(0);
    return (*pullPower)->GetStatValue(0) * GetStatValue(0);
}

std::string SuperSummonPowerStatSO::GetSuperPullPowerText() const {
    return GetSuperPullPower().ToString("F0");
}
