#pragma once
// The random box of equippables. Each prize rolls a grade with weights that follow the
// player's progress and the recent drops: a run of low grades raises the chance of grades 3
// and up, a run of high grades lowers that of grades 0 and 1.
#include <cstdint>
#include <functional>
#include <vector>

#include "game/Data/RandomBox/RandomBoxSO.h"
#include "game/Utility/SDictionary.h"

class GradeDataSO;

class EquippableRandomBoxSO : public RandomBoxSO {
public:
    float boostFactor = 1.0f;
    float nerfFactor = 1.0f;
    std::int32_t dropHistorySize = 10;  // history length and divisor of its scores

    std::vector<EquippableDataSO*> OpenBox(const Config& config, RecordKeeper* keeper) override;

    // One prize for `playerData`; null when no grade can be drawn, or for no record.
    EquippableDataSO* DrawRandomPrize(PlayerData* playerData);
    // The same with a random source of the caller's (uniform in [0, 1]), so that runs of the
    // simulator replay whatever thread they run on; the engine's source when empty.
    EquippableDataSO* DrawRandomPrize(PlayerData* playerData, const std::function<float()>& randomValue);
    // Null when no equippable of the list is eligible yet.
    GradeDataSO* RollGrade(const PlayerData& playerData,
                           const std::vector<EquippableDataSO*>& equippables) const;
    GradeDataSO* RollGrade(const PlayerData& playerData, const std::vector<EquippableDataSO*>& equippables,
                           const std::function<float()>& randomValue) const;
    // Normalised weights in single precision, one entry per distinct grade in first-seen order.
    SDictionary<GradeDataSO*, float> GetAdjustedProbabilities(const std::vector<GradeDataSO*>& grades,
                                                              const PlayerData& playerData) const;
    // Appends to the one history of all boxes, keeping at most `dropHistorySize` entries.
    void UpdateRecentDropsHistory(const EquippableDataSO* equippable, PlayerData& playerData) const;

protected:
    void ReadOwn(engine::AssetReader& r) override;
};
