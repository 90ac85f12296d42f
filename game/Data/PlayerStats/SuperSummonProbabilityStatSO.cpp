/*
 * Keeps one decimal so small upgrades of the chance stay visible: 0.125 reads "12.5%".
 */
#include "game/Data/PlayerStats/SuperSummonProbabilityStatSO.h"

std::string SuperSummonProbabilityStatSO::GetStatValueText(int statLevelOffset,
                                                           const PlayerData* playerData) const {
    return (GetStatValue(statLevelOffset, playerData) * 100).ToString("F1") + "%";
}
