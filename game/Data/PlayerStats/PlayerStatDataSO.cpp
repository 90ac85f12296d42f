/*
 * Turns a stat's level in a record into its value, and prices and sells the next level. The value
 * is the base plus increment times level, multiplied by the factors of worn items, a running buff
 * and the player level. Callers that ask often pass a KeptStatValue, which stores the inputs
 * beside the result; StillHolds compares them before the result is reused. An input added to the
 * calculation must therefore also be added to the refill and to StillHolds, or outdated values
 * would be returned. UpgradeStat alone changes the record.
 */
#include "game/Data/PlayerStats/PlayerStatDataSO.h"

#include <algorithm>

#include "engine/core/Compat.h"
#include "engine/core/Log.h"
#include "engine/services/ZTAnalytics.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DesignFields.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/Grades/GradeDataSO.h"
#include "game/Data/PlayerStats/StatBuffs.h"
#include "game/Data/RecordKeeper.h"
#include "game/Utility/PlayerData.h"
#include "game/Utility/ScriptableSave/ScriptableSaveManager.h"

void PlayerStatDataSO::Read(engine::AssetReader& r) {
    r.Field("statName", statName);
    r.Field("statDescription", statDescription);
    r.Field("statIcon", statIcon);
    r.Field("statValueBase", statValueBase);
    r.Field("statUpgradeIncrement", statUpgradeIncrement);
    r.Ref("statUpgradeResource", statUpgradeResource);
    r.Field("costBase", costBase);
    r.Field("costIncrementMultiplier", costIncrementMultiplier);
}

// A null record gives 0 silently, while a record without an entry for this stat also gives 0 but
// logs an error.
int PlayerStatDataSO::GetStatLevel(const PlayerData* record) const {
    if (!record) return 0;
    if (const std::int32_t* level = record->playerStatsLevel.TryGet(GetSave())) return *level;
    // A stat added to the design after the record was made: it has never been upgraded.
    if (!missingLevelReported_) {
        // The flag limits the log to one message per stat asset, however often the value is asked
        // for.
        missingLevelReported_ = true;
        engine::Log::Error("PlayerData.playerStatsLevel holds no level for the stat \"" + statName + "\" (" +
                           guid + "); taken as 0");
    }
    return 0;
}

BigNumber PlayerStatDataSO::GetStatValue(int statLevelOffset, const PlayerData* playerData) const {
    BigNumber multiplier = 1;
    StatMultiplierWithEquippables(multiplier, playerData);
    StatMultiplierWithBuff(multiplier);
    StatMultiplierWithPlayerLevel(multiplier, playerData);
    // Single precision, as the stored designs were balanced with it.
    volatile float step =
        statUpgradeIncrement * static_cast<float>(GetStatLevel(playerData) + statLevelOffset);
    // The volatile `step` is rounded to a float before this addition, so the compiler cannot fuse
    // the two operations and change the last bits. Base 10, increment 2, level 3 and offset 1 give
    // a step of 8 and a value of 18.
    float value = statValueBase + step;
    return BigNumber(static_cast<double>(value)) * multiplier;
}

namespace {
// Inputs are compared as bits so that an unchanged NaN still counts as unchanged and 0 differs
// from -0.
std::uint32_t Bits(float v) {
    return engine::BitCast<std::uint32_t>(v);
}
std::uint64_t Bits(const BigNumber& v) {
    return engine::BitCast<std::uint64_t>(v.value);
}
bool Multiplies(const EquippableDataSO& equippable, const PlayerStatDataSO* stat) {
    const auto& stats = equippable.multipliedStats;
    return std::find(stats.begin(), stats.end(), stat) != stats.end();
}
}  // namespace

// Must choose the same factor for the same stat types as StatMultiplierWithBuff; otherwise a kept
// value could survive a change of buff.
std::uint64_t PlayerStatDataSO::BuffRead() const {
    // Most stats take no buff: they need not look for the gifts at all.
    const std::optional<PlayerStatType> type = StatType();
    const bool power = type == PlayerStatType::pullPower;
    if (!power && type != PlayerStatType::goldAcquisition && type != PlayerStatType::expAcquisition) return 0;
    const StatBuffs* gifts = StatBuffs::Live();
    if (!gifts) return 0;
    // Bit 32 lies just above the float's 32 bits, so even a factor of 0 differs from "no buff". A
    // factor of 1.0 gives 0x13F800000.
    constexpr std::uint64_t kRead = std::uint64_t{1} << 32;
    return kRead |
           Bits(power ? gifts->PullPowerBuffedMultiplier() : gifts->ExpGoldAcquistionBuffedMultiplier());
}

// The inputs in the order GetStatValue reads them; the worn items as the record lists them.
bool PlayerStatDataSO::StillHolds(const KeptStatValue& kept, int statLevelOffset,
                                  const PlayerData* record) const {
    // The registry and its generation must match before the asset pointers in `kept.worn` are
    // followed further down.
    if (!kept.valid || kept.stat != this || kept.offset != statLevelOffset || kept.record != record ||
        kept.registry != ScriptableSaveManager::instance ||
        kept.registryGeneration != ScriptableSaveManager::Generation() || kept.type != StatType() ||
        kept.valueBase != Bits(statValueBase) || kept.increment != Bits(statUpgradeIncrement))
        return false;
    if (record) {
        // Equal sizes keep the index into `kept.worn` in range during the loop.
        if (record->playerLevel != kept.playerLevel || record->equippedEquippables.size() != kept.worn.size())
            return false;
        std::size_t i = 0;
        for (const auto& [category, item] : record->equippedEquippables) {
            const KeptStatValue::Worn& worn = kept.worn[i++];
            if (category != worn.category || !(item == worn.item)) return false;
            // The same registry resolves the same reference to the same asset, or to none again.
            if (!worn.asset) continue;
            // Asked again even for an item that did not multiply before, since its list of stats
            // may have changed.
            const bool multiplies = Multiplies(*worn.asset, this);
            if (multiplies != worn.multiplies) return false;
            if (!multiplies) continue;
            if (worn.asset->equippableGrade != worn.grade ||
                (worn.grade && Bits(worn.grade->multiplier) != worn.gradeMultiplier) ||
                worn.asset->Amount(record) != worn.amount)
                return false;
        }
    }
    return GetStatLevel(record) == kept.level && BuffRead() == kept.buff;
}

BigNumber PlayerStatDataSO::GetStatValue(int statLevelOffset, const PlayerData* record,
                                         KeptStatValue& kept) const {
    if (StillHolds(kept, statLevelOffset, record)) return kept.value;
    // Set back to true only after the last step, so a refill cut short by an exception is not
    // reused.
    kept.valid = false;
    kept.stat = this;
    kept.registry = ScriptableSaveManager::instance;
    kept.registryGeneration = ScriptableSaveManager::Generation();
    kept.record = record;
    kept.offset = statLevelOffset;
    kept.type = StatType();
    kept.valueBase = Bits(statValueBase);
    kept.increment = Bits(statUpgradeIncrement);
    kept.playerLevel = record ? record->playerLevel : 0;
    kept.worn.clear();
    if (record)
        for (const auto& [category, item] : record->equippedEquippables) {
            KeptStatValue::Worn worn{category, item};
            worn.asset = item.Value();
            if (worn.asset && Multiplies(*worn.asset, this)) {
                worn.multiplies = true;
                worn.grade = worn.asset->equippableGrade;
                worn.gradeMultiplier = worn.grade ? Bits(worn.grade->multiplier) : 0;
                worn.amount = worn.asset->Amount(record);
            }
            // Items that resolve to nothing or leave this stat alone are stored too, because
            // StillHolds walks both lists position by position.
            kept.worn.push_back(worn);
        }
    kept.level = GetStatLevel(record);
    kept.buff = BuffRead();
    // This calls the virtual overload. A subclass that overrides it to read further inputs would
    // need those kept and compared as well.
    kept.value = GetStatValue(statLevelOffset, record);
    kept.valid = true;
    return kept.value;
}

std::string PlayerStatDataSO::GetStatValueText(int statLevelOffset, const PlayerData* playerData) const {
    return GetStatValue(statLevelOffset, playerData).ToString("F0");
}

BigNumber PlayerStatDataSO::GetStatUpgradeCost(const PlayerData* playerData) const {
    const int level = GetStatLevel(playerData);
    BigNumber price = costBase;
    // The price grows by a power of the level: base 100 and multiplier 1.5 cost 100 at level 0,
    // 150 at level 1 and 225 at level 2. Rounding happens once, on the final price, so the text,
    // the affordability test and the charge agree.
    if (level != 0) price = price * BigNumber::Pow(static_cast<double>(costIncrementMultiplier), level);
    return BigNumber::Round(price);
}

std::string PlayerStatDataSO::GetStatUpgradeCostText(const PlayerData* playerData) const {
    return GetStatUpgradeCost(playerData).ToString("F0");
}

bool PlayerStatDataSO::CanUpgradeStat(const PlayerData* record) const {
    if (!record || !statUpgradeResource) return false;
    const BigNumber* held = record->resources.TryGet(statUpgradeResource->GetSave());
    // A resource with no entry in the record cannot pay, even when the price is 0.
    return held && *held >= GetStatUpgradeCost(record);
}

void PlayerStatDataSO::UpgradeStat(RecordKeeper* keeper) {
    PlayerData* record = keeper ? keeper->Record() : nullptr;
    if (!CanUpgradeStat(record)) return;
    // Taken before the level rises, since the price depends on the current level.
    const BigNumber price = GetStatUpgradeCost(record);
    std::int32_t& level = record->playerStatsLevel[GetSave()];
    level += 1;
    // Copied because `level` refers into the record, and Spend and the event's listeners run
    // before the analytics call uses the number.
    const std::int32_t newLevel = level;
    keeper->MarkDirty();
    keeper->Spend(statUpgradeResource, price);
    // Raised after both the level and the payment are in place, so listeners read the finished
    // upgrade.
    OnStatUpgraded.Invoke();
    engine::ZTAnalytics::NewDesignEvent("OnStatUpgraded:" + statName, static_cast<float>(newLevel));
}

// Factors compound: two worn items of 2 and 3 multiply the stat by 6. Items name their stats by
// asset pointer, so only this very asset matches.
void PlayerStatDataSO::StatMultiplierWithEquippables(BigNumber& multiplier, const PlayerData* record) const {
    if (!record) return;
    for (const auto& [category, worn] : record->equippedEquippables) {
        const EquippableDataSO* equippable = worn.Value();
        if (!equippable) continue;
        const auto& stats = equippable->multipliedStats;
        if (std::find(stats.begin(), stats.end(), this) == stats.end()) continue;
        // The copies owned are counted in the same record the worn item comes from.
        multiplier = multiplier * equippable->StatsMultiplier(record);
    }
}

void PlayerStatDataSO::StatMultiplierWithBuff(BigNumber& multiplier) const {
    const StatBuffs* gifts = StatBuffs::Live();
    if (!gifts) return;
    const std::optional<PlayerStatType> type = StatType();
    if (type == PlayerStatType::pullPower) {
        multiplier = multiplier * static_cast<double>(gifts->PullPowerBuffedMultiplier());
    } else if (type == PlayerStatType::goldAcquisition || type == PlayerStatType::expAcquisition) {
        multiplier = multiplier * static_cast<double>(gifts->ExpGoldAcquistionBuffedMultiplier());
    }
}

void PlayerStatDataSO::StatMultiplierWithPlayerLevel(BigNumber& multiplier, const PlayerData* record) const {
    if (!record) return;
    const std::int32_t level = record->playerLevel;
    // The bonus starts at stored level 1 with 2%, a factor of 1.02; level 0 gets none, not 1%.
    if (level == 0) return;
    const std::optional<PlayerStatType> type = StatType();
    if (type != PlayerStatType::pullPower && type != PlayerStatType::stamina &&
        type != PlayerStatType::staminaRecovery)
        return;
    // Volatile for the same reason as the step in GetStatValue: the share is rounded to a float
    // before 1 is added.
    volatile float share = static_cast<float>(level + 1) / 100.0f;
    float factor = 1.0f + share;
    multiplier = multiplier * static_cast<double>(factor);
}
