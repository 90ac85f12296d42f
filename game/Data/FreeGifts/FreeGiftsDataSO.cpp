#include "game/Data/FreeGifts/FreeGiftsDataSO.h"

#include "engine/core/Log.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

void FreeGiftsDataSO::Read(engine::AssetReader& r) {
    r.Optional("giftIcon", giftIcon);
    r.Field("title", title);
    r.Field("cooldown_seconds", cooldown_seconds);
    if (cooldown_seconds < 0) r.Error("cooldown_seconds", "must not be negative");
    ReadOwn(r);
}

void FreeGiftsDataSO::GiveReward() {
    SaveLoadManager* saves = SaveLoadManager::Instance();
    if (!saves) {
        engine::Log::Error("FreeGiftsDataSO.GiveReward: there is no save record yet");
        return;
    }
    saves->GetPlayerData().freeGifts[GetSave()].timer_seconds = cooldown_seconds;
    saves->SetDirty();
}

const FreeGiftsDataSO::FreeGiftSaveData* FreeGiftsDataSO::SaveData(const PlayerData* record) const {
    if (!record) {
        SaveLoadManager* saves = SaveLoadManager::Instance();
        if (!saves) return nullptr;
        record = &saves->GetPlayerData();
    }
    return record->freeGifts.TryGet(GetSave());
}
