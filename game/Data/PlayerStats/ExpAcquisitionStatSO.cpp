#include "game/Data/PlayerStats/ExpAcquisitionStatSO.h"

std::string ExpAcquisitionStatSO::GetStatValueText(int statLevelOffset) const {
    return (GetStatValue(statLevelOffset) * 100).ToString("F0") + "%";
}
