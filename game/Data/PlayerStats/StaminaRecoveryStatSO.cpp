/*
 * Formats the value as a signed whole rate, so 5 reads "+5/sec".
 */
#include "game/Data/PlayerStats/StaminaRecoveryStatSO.h"

std::string StaminaRecoveryStatSO::GetStatValueText(int statLevelOffset, const PlayerData* playerData) const {
    return "+" + GetStatValue(statLevelOffset, playerData).ToString("F0") + "/sec";
}
