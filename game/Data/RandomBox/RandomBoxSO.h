#pragma once
// A random box that draws equippables of one category. It offers purchase options and
// levels up with the number of boxes opened.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/SpriteRef.h"
#include "engine/core/Math.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

class PlayerData;
class RecordKeeper;
class ResourceDataSO;

class RandomBoxSO : public SavableScriptableObject {
public:
    // One purchase option.
    struct Config {
        ResourceDataSO* currency = nullptr;
        std::int32_t cost = 0;    // 0 marks the free option
        std::int32_t amount = 0;  // boxes opened at once

        void Read(engine::AssetReader& r);
        bool IsFree() const { return cost == 0; }
    };

    // Kept per box in the save record; all zero for a new box.
    using SaveData = RandomBoxSaveData;

    EquippableDataSO::EquippableCategory category = EquippableDataSO::EquippableCategory::fishingRod;
    std::string randomBoxName;  // also part of analytics event names
    engine::Color randomBoxPopupFrameColor1;
    engine::Color randomBoxPopupFrameColor2;
    engine::Color randomBoxPopupNameFrameColor;
    engine::SpriteRef randomBoxIcon;
    std::int32_t cooldown_seconds = 0;  // free option locked after a use through a video
    std::vector<Config> randomBoxes;    // purchase options, in display order
    std::int32_t amountToLevelUp = 1;   // boxes per box level

    void Read(engine::AssetReader& r) override;

    SaveScriptable<RandomBoxSO> GetSave() const { return SavableScriptableObject::GetSave<RandomBoxSO>(); }

    // Draws `config.amount` prizes and gives each through the keeper. Does not charge the price.
    virtual std::vector<EquippableDataSO*> OpenBox(const Config& config, RecordKeeper* keeper) = 0;

    // The record holds at least the price; always true when free, false for no record.
    bool CanBuy(const Config& config, const PlayerData* playerData) const;
    // Counts boxes toward the box level on the keeper's record; several levels may be gained.
    void IncreaseRandomBoxExperience(int amountOpened, RecordKeeper* keeper);

protected:
    virtual void ReadOwn(engine::AssetReader& r) {}
};
