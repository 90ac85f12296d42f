#pragma once
// An item the wizard wears, one per category. Its grade multiplies the stats it names;
// extra copies raise that further, and five copies combine into the next grade.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/SpriteRef.h"
#include "game/Utility/BigNumber/BigNumber.h"
#include "game/Utility/PlayerDataEntries.h"
#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

class GradeDataSO;
class PlayerData;
class PlayerStatDataSO;

class EquippableDataSO : public SavableScriptableObject {
public:
    using EquippableCategory = ::EquippableCategory;

    // Kept per owned equippable in the save record.
    using EquippableSaveData = ::EquippableSaveData;

    EquippableCategory equippableCategory = EquippableCategory::fishingRod;
    std::string equippablePrefab;       // beam template shown while a fishing rod is worn
    engine::SpriteRef spineSkinSprite;  // replaces the wizard's skin texture while a costume is worn
    std::string equippableName;
    GradeDataSO* equippableGrade = nullptr;
    engine::SpriteRef equippableImage;
    std::vector<PlayerStatDataSO*> multipliedStats;  // multiplied while this is worn

    void Read(engine::AssetReader& r) override;

    SaveScriptable<EquippableDataSO> GetSave() const {
        return SavableScriptableObject::GetSave<EquippableDataSO>();
    }

    // Each reads `playerData`, the record asked about; null is a record that holds nothing.
    // Copies owned, 0 when not owned.
    int Amount(const PlayerData* playerData) const;
    bool Unlocked(const PlayerData* playerData) const { return Amount(playerData) > 0; }
    bool CanBeCombined(const PlayerData* playerData) const { return Amount(playerData) > 4; }
    // It is the one worn in its category.
    bool Equipped(const PlayerData* playerData) const;
    // The grade multiplier, raised by a tenth per extra copy owned.
    BigNumber StatsMultiplier(const PlayerData* playerData) const;
    // The worn equippable of this category is the highest one owned; false when none is owned.
    bool IsBestUnlocked(const PlayerData* playerData) const;
    // The entry after this one in its category's list; null for the last.
    EquippableDataSO* GetNextGradeEquippable() const;
};
