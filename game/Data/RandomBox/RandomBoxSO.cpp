/*
 * Holds what the boxes have in common: loading, the price check and the box level. Read fills the
 * shared fields and then lets the derived box read its own. CanBuy only looks at the balance, and
 * IncreaseRandomBoxExperience writes to the record, so neither charges the player.
 */
#include "game/Data/RandomBox/RandomBoxSO.h"

#include "engine/core/Log.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DesignFields.h"
#include "game/Data/RecordKeeper.h"
#include "game/Utility/PlayerData.h"

void RandomBoxSO::Config::Read(engine::AssetReader& r) {
    r.Ref("currency", currency);
    r.Field("cost", cost);
    r.Field("amount", amount);
}

void RandomBoxSO::Read(engine::AssetReader& r) {
    r.Field("category", category);
    r.Field("randomBoxName", randomBoxName);
    r.Field("randomBoxPopupFrameColor1", randomBoxPopupFrameColor1);
    r.Field("randomBoxPopupFrameColor2", randomBoxPopupFrameColor2);
    r.Field("randomBoxPopupNameFrameColor", randomBoxPopupNameFrameColor);
    r.Field("randomBoxIcon", randomBoxIcon);
    r.Field("cooldown_seconds", cooldown_seconds);
    r.Field("randomBoxes", randomBoxes);
    r.Field("amountToLevelUp", amountToLevelUp);
    ReadOwn(r);
}

// A free option passes before the record is looked at, so it needs neither record nor currency. A
// balance equal to the cost is enough.
bool RandomBoxSO::CanBuy(const Config& config, const PlayerData* playerData) const {
    if (config.cost <= 0) return true;
    if (!playerData || !config.currency) return false;
    const BigNumber* held = playerData->resources.TryGet(config.currency->GetSave());
    return held && *held >= BigNumber(config.cost);
}

void RandomBoxSO::IncreaseRandomBoxExperience(int amountOpened, RecordKeeper* keeper) {
    PlayerData* record = keeper ? keeper->Record() : nullptr;
    if (!record) return;
    if (amountToLevelUp <= 0) {
        engine::Log::Error(sourceFile + ": amountToLevelUp must be positive; the box level stays");
        return;
    }
    SaveData& save = record->randomBoxes[GetSave()];
    // Summed in 64 bits so that the addition cannot overflow. With amountToLevelUp 10, experience
    // 7 and 25 boxes opened, the total of 32 gives 3 levels and leaves 2 as experience.
    const std::int64_t total = static_cast<std::int64_t>(save.experience) + amountOpened;
    save.experience = static_cast<std::int32_t>(total % amountToLevelUp);
    save.level += static_cast<std::int32_t>(total / amountToLevelUp);
    keeper->MarkDirty();
}
