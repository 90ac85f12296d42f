#pragma once
// A quality grade of equippables.
#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "game/Utility/BigNumber/BigNumber.h"

class GradeDataSO : public engine::Asset {
public:
    std::string gradeName;
    std::int32_t gradeLevel = 0;  // 0 for the lowest
    engine::Color gradeFrameColor;
    float chanceToUnlock = 0;  // base weight in a random-box draw
    std::int32_t minBoxesOpenedToUnlock = 0;
    std::int32_t minPlayerLevelToUnlock = 0;
    BigNumber multiplier = 1;  // stored with the asset; SetStatMultiplier() works it out

    void Read(engine::AssetReader& r) override;

    // The product of (4.5 + 0.1·i) for i = 1..gradeLevel, each factor formed in single
    // precision: the stored multipliers were made that way.
    BigNumber SetStatMultiplier() const;
};
