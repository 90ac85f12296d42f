#pragma once
// A timed free gift. Taking it starts its timer; while the timer runs its buff applies and
// the gift cannot be taken again.
#include <cstdint>
#include <string>

#include "engine/assets/SpriteRef.h"
#include "game/Utility/PlayerDataEntries.h"
#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

class PlayerData;
class RecordKeeper;

class FreeGiftsDataSO : public SavableScriptableObject {
public:
    // Kept per gift taken in the save record.
    using FreeGiftSaveData = ::FreeGiftSaveData;

    engine::SpriteRef giftIcon;
    std::string title;
    std::int32_t cooldown_seconds = 300;

    const std::string& Title() const { return title; }

    virtual std::string Subtitle() const = 0;
    // Starts the timer in the keeper's record; kinds with a reward of their own pay it first,
    // through the keeper.
    virtual void GiveReward(RecordKeeper* keeper);

    void Read(engine::AssetReader& r) override;

    // The entry of this gift in `record`; null when never taken, or for no record.
    const FreeGiftSaveData* SaveData(const PlayerData* record) const;
    SaveScriptable<FreeGiftsDataSO> GetSave() const {
        return SavableScriptableObject::GetSave<FreeGiftsDataSO>();
    }

protected:
    // Read by the kinds after the base fields.
    virtual void ReadOwn(engine::AssetReader& r) {}
};
