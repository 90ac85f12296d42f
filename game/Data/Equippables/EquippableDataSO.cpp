/*
 * Loads an equippable and answers questions about it from two sources: the player's record, for
 * copies owned and what is worn, and the configuration's list for its category, for its rank among
 * its peers. The record is keyed by the save handle from GetSave(), while the configuration lists
 * hold asset pointers. List order carries meaning here: later entries count as higher.
 */
#include "game/Data/Equippables/EquippableDataSO.h"

#include "game/Data/DesignFields.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/PlayerData.h"

namespace {

// Null without a configuration or when the category has no list, so callers must test it before
// use.
const std::vector<EquippableDataSO*>* CategoryList(EquippableDataSO::EquippableCategory category) {
    const GameDesignSO* config = GameDesign::Config();
    return config ? config->equippables.TryGet(category) : nullptr;
}

}  // namespace

void EquippableDataSO::Read(engine::AssetReader& r) {
    r.Field("equippableCategory", equippableCategory);
    r.Optional("equippablePrefab", equippablePrefab);
    r.Optional("spineSkinSprite", spineSkinSprite);
    r.Field("equippableName", equippableName);
    r.Ref("equippableGrade", equippableGrade);
    r.Field("equippableImage", equippableImage);
    r.Field("multipliedStats", multipliedStats);
}

// Looks up the category first and the item within it second; a miss at either level counts as no
// copies.
int EquippableDataSO::Amount(const PlayerData* record) const {
    if (!record) return 0;
    const PlayerData::EquippableMap* owned = record->unlockedEquippables.TryGet(equippableCategory);
    if (!owned) return 0;
    const EquippableSaveData* save = owned->TryGet(GetSave());
    return save ? save->amount : 0;
}

bool EquippableDataSO::Equipped(const PlayerData* record) const {
    if (!record) return false;
    const SaveScriptable<EquippableDataSO>* worn = record->equippedEquippables.TryGet(equippableCategory);
    return worn && *worn == GetSave();
}

// Three copies give 1 + 0.1 × 2 = 1.2 times the grade's multiplier. The volatile store forces the
// tenths to be rounded to float before the 1 is added, so the two steps cannot be fused and change
// the last digits.
BigNumber EquippableDataSO::StatsMultiplier(const PlayerData* playerData) const {
    const BigNumber grade = equippableGrade ? equippableGrade->multiplier : BigNumber(1);
    // Single precision, as the stored balance was made with it.
    volatile float extra = 0.1f * static_cast<float>(Amount(playerData) - 1);
    float copies = 1.0f + extra;
    return grade * static_cast<double>(copies);
}

bool EquippableDataSO::IsBestUnlocked(const PlayerData* record) const {
    const std::vector<EquippableDataSO*>* list = CategoryList(equippableCategory);
    if (!record || !list) return false;
    // Walks from the highest entry down, and the first one owned settles the answer, whichever
    // item of the category the call was made on.
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        if (*it && (*it)->Amount(record) > 0) return (*it)->Equipped(record);
    }
    return false;
}

EquippableDataSO* EquippableDataSO::GetNextGradeEquippable() const {
    const std::vector<EquippableDataSO*>* list = CategoryList(equippableCategory);
    if (!list) return nullptr;
    // Writing the bound as i + 1 keeps an empty list from wrapping the unsigned size, and leaves
    // the last entry without a successor.
    for (std::size_t i = 0; i + 1 < list->size(); ++i)
        if ((*list)[i] == this) return (*list)[i + 1];
    return nullptr;
}
