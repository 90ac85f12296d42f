/*
 * Loads a grade and can recompute its stat multiplier from its level, without touching the stored
 * field.
 */
#include "game/Data/Grades/GradeDataSO.h"

#include "game/Data/DesignFields.h"

void GradeDataSO::Read(engine::AssetReader& r) {
    r.Field("gradeName", gradeName);
    r.Field("gradeLevel", gradeLevel);
    r.Field("gradeFrameColor", gradeFrameColor);
    r.Field("chanceToUnlock", chanceToUnlock);
    r.Field("minBoxesOpenedToUnlock", minBoxesOpenedToUnlock);
    r.Field("minPlayerLevelToUnlock", minPlayerLevelToUnlock);
    r.Field("multiplier", multiplier);
}

// Level 2 gives 4.6 × 4.7 = 21.62, and level 0 skips the loop and gives 1. Factors are floats, but
// the running product is a BigNumber.
BigNumber GradeDataSO::SetStatMultiplier() const {
    BigNumber result = 1;
    for (std::int32_t i = 1; i <= gradeLevel; ++i) {
        volatile float step = static_cast<float>(i) * 0.1f;  // keep single precision, no fused multiply-add
        float factor = 4.5f + step;
        result = result * static_cast<double>(factor);
    }
    return result;
}
