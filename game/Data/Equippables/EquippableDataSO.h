#pragma once
// An item the wizard wears, one per category.
#include <cstdint>
#include <vector>

#include "game/Utility/BigNumber/BigNumber.h"
#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

class GradeDataSO;
class PlayerData;
class PlayerStatDataSO;

class EquippableDataSO : public SavableScriptableObject {
public:
    enum class EquippableCategory : std::int32_t { fishingRod = 0, costume = 1, relic = 2 };

    // Kept per owned equippable in the save record.
    class EquippableSaveData {
    public:
        std::int32_t amount = 0;  // copies owned

        bool operator==(const EquippableSaveData&) const = default;
    };

    EquippableCategory equippableCategory = EquippableCategory::fishingRod;
    GradeDataSO* equippableGrade = nullptr;
    std::vector<PlayerStatDataSO*> multipliedStats;  // multiplied while this is worn

    void Read(engine::AssetReader& r) override;

    SaveScriptable<EquippableDataSO> GetSave() const { return SavableScriptableObject::GetSave<EquippableDataSO>(); }

    // Copies owned, 0 when not owned; `playerData` null means the live record.
    int Amount(PlayerData* playerData = nullptr) const;
    // The grade multiplier, raised by a tenth per extra copy owned.
    BigNumber StatsMultiplier(PlayerData* playerData = nullptr) const;
};
