/*
 * Shows the gold factor as a whole percentage: 1.5 reads "150%".
 */
#include "game/Data/PlayerStats/GoldAcquisitionStatSO.h"

std::string GoldAcquisitionStatSO::GetStatValueText(int statLevelOffset, const PlayerData* playerData) const {
    return (GetStatValue(statLevelOffset, playerData) * 100).ToString("F0") + "%";
}
