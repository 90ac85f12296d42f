#pragma once
// A player stat: base value, upgrade increment, upgrade price. The level lives in the save
// record; the value is worked out on demand from it and from the worn equippables, a running
// free-gift buff and the player level.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/SpriteRef.h"
#include "engine/core/Event.h"
#include "game/Data/PlayerStats/PlayerStatType.h"
#include "game/Utility/BigNumber/BigNumber.h"
#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

class PlayerData;
class RecordKeeper;
class ResourceDataSO;

class PlayerStatDataSO : public SavableScriptableObject {
public:
    std::string statName;  // also names the analytics event of an upgrade
    std::string statDescription;
    engine::SpriteRef statIcon;
    float statValueBase = 0;         // the value at level 0 before multipliers
    float statUpgradeIncrement = 0;  // added per level
    ResourceDataSO* statUpgradeResource = nullptr;
    std::int32_t costBase = 0;  // price of the first upgrade
    float costIncrementMultiplier = 1;

    // Raised after every successful upgrade of any stat.
    static inline engine::OwnedEvent<PlayerStatDataSO> OnStatUpgraded;

    void Read(engine::AssetReader& r) override;

    // The stat's class, none for a plain stat: asked on every value, where a cast costs more.
    virtual std::optional<PlayerStatType> StatType() const { return std::nullopt; }

    SaveScriptable<PlayerStatDataSO> GetSave() const {
        return SavableScriptableObject::GetSave<PlayerStatDataSO>();
    }

    // Each works on `playerData`, the record the value is for (the live one in play, the
    // simulator's own in a simulation); null is a record that holds nothing.
    int GetStatLevel(const PlayerData* playerData) const;
    virtual BigNumber GetStatValue(int statLevelOffset, const PlayerData* playerData) const;
    // The value as the upgrades popup shows it.
    virtual std::string GetStatValueText(int statLevelOffset, const PlayerData* playerData) const;

    BigNumber GetStatUpgradeCost(const PlayerData* playerData) const;
    std::string GetStatUpgradeCostText(const PlayerData* playerData) const;
    bool CanUpgradeStat(const PlayerData* playerData) const;
    // Buys one level on the keeper's record if affordable; nothing without a keeper.
    void UpgradeStat(RecordKeeper* keeper);

    void StatMultiplierWithEquippables(BigNumber& multiplier, const PlayerData* playerData) const;
    // The running free-gift buff, whatever record the value is for; none without the manager.
    void StatMultiplierWithBuff(BigNumber& multiplier) const;
    void StatMultiplierWithPlayerLevel(BigNumber& multiplier, const PlayerData* playerData) const;

private:
    mutable bool missingLevelReported_ = false;
};
