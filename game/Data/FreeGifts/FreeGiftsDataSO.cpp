/*
 * Loads the fields shared by the free gifts and starts a gift's timer in the save record. Derived
 * kinds add their fields through ReadOwn and their payment by overriding GiveReward.
 */
#include "game/Data/FreeGifts/FreeGiftsDataSO.h"

#include "engine/core/Log.h"
#include "game/Data/RecordKeeper.h"
#include "game/Utility/PlayerData.h"

void FreeGiftsDataSO::Read(engine::AssetReader& r) {
    r.Optional("giftIcon", giftIcon);
    r.Field("title", title);
    r.Field("cooldown_seconds", cooldown_seconds);
    if (cooldown_seconds < 0) r.Error("cooldown_seconds", "must not be negative");
    ReadOwn(r);
}

void FreeGiftsDataSO::GiveReward(RecordKeeper* keeper) {
    PlayerData* record = keeper ? keeper->Record() : nullptr;
    if (!record) {
        engine::Log::Error("FreeGiftsDataSO.GiveReward: there is no save record yet");
        return;
    }
    // Assigned, not added: giving the gift again restarts the full cooldown instead of extending
    // it.
    record->freeGifts[GetSave()].timer_seconds = cooldown_seconds;
    keeper->MarkDirty();
}

const FreeGiftsDataSO::FreeGiftSaveData* FreeGiftsDataSO::SaveData(const PlayerData* record) const {
    return record ? record->freeGifts.TryGet(GetSave()) : nullptr;
}
