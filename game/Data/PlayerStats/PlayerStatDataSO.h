#pragma once
// A player stat: base value, upgrade increment, upgrade price. The level lives in the save
// record; the value is worked out on demand from it and from the worn equippables, a running
// free-gift buff and the player level.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/SpriteRef.h"
#include "engine/core/Event.h"
#include "game/Data/PlayerStats/PlayerStatType.h"
#include "game/Utility/BigNumber/BigNumber.h"
#include "game/Utility/PlayerDataEntries.h"
#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

class EquippableDataSO;
class GradeDataSO;
class PlayerData;
class PlayerStatDataSO;
class RecordKeeper;
class ResourceDataSO;
class ScriptableSaveManager;

// What one GetStatValue read, kept with the value it gave: while every input reads the same, the
// value is the same, bit for bit. Each caller keeps its own; not for sharing between threads.
struct KeptStatValue {
    struct Worn {
        EquippableCategory category{};
        SaveScriptable<EquippableDataSO> item;
        const EquippableDataSO* asset = nullptr;  // none: the reference named no equippable
        bool multiplies = false;                  // the rest only when it multiplies the stat
        std::int32_t amount = 0;
        const GradeDataSO* grade = nullptr;
        std::uint64_t gradeMultiplier = 0;
    };
    bool valid = false;
    const PlayerStatDataSO* stat = nullptr;
    const ScriptableSaveManager* registry = nullptr;
    std::uint64_t registryGeneration = 0;
    const PlayerData* record = nullptr;
    int offset = 0;
    std::optional<PlayerStatType> type;
    std::uint32_t valueBase = 0, increment = 0;  // as bits
    std::int32_t level = 0, playerLevel = 0;
    std::uint64_t buff = 0;
    std::vector<Worn> worn;
    BigNumber value;
};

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
    // GetStatValue, given from `kept` while nothing it reads has changed since (asked several
    // times a frame, it mostly has not); refilled otherwise.
    BigNumber GetStatValue(int statLevelOffset, const PlayerData* playerData, KeptStatValue& kept) const;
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
    bool StillHolds(const KeptStatValue& kept, int statLevelOffset, const PlayerData* playerData) const;
    // The buff factor StatMultiplierWithBuff multiplies by, with a mark, or 0 when it multiplies by none.
    std::uint64_t BuffRead() const;

    mutable bool missingLevelReported_ = false;
};
