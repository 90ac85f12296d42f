#include "game/Data/PlayerStats/StaminaRecoveryStatSO.h"

std::string StaminaRecoveryStatSO::GetStatValueText(int statLevelOffset) const {
    return "+" + GetStatValue(statLevelOffset).ToString("F0") + "/sec";
}
