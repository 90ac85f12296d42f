#include "game/Data/PlayerStats/GoldAcquisitionStatSO.h"

std::string GoldAcquisitionStatSO::GetStatValueText(int statLevelOffset) const {
    return (GetStatValue(statLevelOffset) * 100).ToString("F0") + "%";
}
