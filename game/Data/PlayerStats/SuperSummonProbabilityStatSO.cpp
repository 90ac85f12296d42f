#include "game/Data/PlayerStats/SuperSummonProbabilityStatSO.h"

std::string SuperSummonProbabilityStatSO::GetStatValueText(int statLevelOffset) const {
    return (GetStatValue(statLevelOffset) * 100).ToString("F1") + "%";
}
