/*
 * Combines two stats, each at its current level, into the power of one super summon: a summoning
 * power of 120 and a factor of 2.5 give 300. On its own the factor is shown as a percentage, here
 * "250%".
 */
#include "game/Data/PlayerStats/SuperSummonPowerStatSO.h"

#include "game/Data/GameDesignSO.h"
#include "game/Utility/GameDesign.h"

std::string SuperSummonPowerStatSO::GetStatValueText(int statLevelOffset,
                                                     const PlayerData* playerData) const {
    return (GetStatValue(statLevelOffset, playerData) * 100).ToString("F0") + "%";
}

BigNumber SuperSummonPowerStatSO::GetSuperPullPower(const PlayerData* playerData) const {
    const GameDesignSO* config = GameDesign::Config();
    PlayerStatDataSO* const* pullPower =
        config ? config->playerStats.TryGet(PlayerStatType::pullPower) : nullptr;
    // Covers both a missing entry and a null one; the bare factor is then returned.
    if (!pullPower || !*pullPower) return GetStatValue(0, playerData);
    return (*pullPower)->GetStatValue(0, playerData) * GetStatValue(0, playerData);
}

std::string SuperSummonPowerStatSO::GetSuperPullPowerText(const PlayerData* playerData) const {
    return GetSuperPullPower(playerData).ToString("F0");
}
