#include "game/Data/Equippables/EquippableDataSO.h"

#include "game/Data/DesignFields.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

void EquippableDataSO::Read(engine::AssetReader& r) {
    r.Field("equippableCategory", equippableCategory);
    r.Ref("equippableGrade", equippableGrade);
    r.Field("multipliedStats", multipliedStats);
}

int EquippableDataSO::Amount(PlayerData* playerData) const {
    if (!playerData) {
        SaveLoadManager* saves = SaveLoadManager::Instance();
        if (!saves) return 0;
        playerData = &saves->GetPlayerData();
    }
    const PlayerData::EquippableMap* owned = playerData->unlockedEquippables.TryGet(equippableCategory);
    if (!owned) return 0;
    const EquippableSaveData* save = owned->TryGet(GetSave());
    return save ? save->amount : 0;
}

BigNumber EquippableDataSO::StatsMultiplier(PlayerData* playerData) const {
    const BigNumber grade = equippableGrade ? equippableGrade->multiplier : BigNumber(1);
    volatile float extra = 0.1f * static_cast<float>(Amount(playerData) - 1);
    float copies = 1.0f + extra;
    return grade * static_cast<double>(copies);
}
