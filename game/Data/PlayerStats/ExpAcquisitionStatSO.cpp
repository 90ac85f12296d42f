/*
 * Shows the factor as a whole percentage, so 1.25 reads "125%".
 */
#include "game/Data/PlayerStats/ExpAcquisitionStatSO.h"

std::string ExpAcquisitionStatSO::GetStatValueText(int statLevelOffset, const PlayerData* playerData) const {
    return (GetStatValue(statLevelOffset, playerData) * 100).ToString("F0") + "%";
}
