#include "game/Data/PlayerStats/PlayerStatDataSO.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/ZTAnalytics.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DesignFields.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/PlayerStats/StatBuffs.h"
#include "game/Data/RecordKeeper.h"
#include "game/Utility/PlayerData.h"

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

int PlayerStatDataSO::GetStatLevel(const PlayerData* record) const {
    if (!record) return 0;
    if (const std::int32_t* level = record->playerStatsLevel.TryGet(GetSave())) return *level;
    // A stat added to the design after the record was made: it has never been upgraded.
    if (!missingLevelReported_) {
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
    float value = statValueBase + step;
    return BigNumber(static_cast<double>(value)) * multiplier;
}

std::string PlayerStatDataSO::GetStatValueText(int statLevelOffset, const PlayerData* playerData) const {
    return GetStatValue(statLevelOffset, playerData).ToString("F0");
}

BigNumber PlayerStatDataSO::GetStatUpgradeCost(const PlayerData* playerData) const {
    const int level = GetStatLevel(playerData);
    BigNumber price = costBase;
    if (level != 0) price = price * BigNumber::Pow(static_cast<double>(costIncrementMultiplier), level);
    return BigNumber::Round(price);
}

std::string PlayerStatDataSO::GetStatUpgradeCostText(const PlayerData* playerData) const {
    return GetStatUpgradeCost(playerData).ToString("F0");
}

bool PlayerStatDataSO::CanUpgradeStat(const PlayerData* record) const {
    if (!record || !statUpgradeResource) return false;
    const BigNumber* held = record->resources.TryGet(statUpgradeResource->GetSave());
    return held && *held >= GetStatUpgradeCost(record);
}

void PlayerStatDataSO::UpgradeStat(RecordKeeper* keeper) {
    PlayerData* record = keeper ? keeper->Record() : nullptr;
    if (!CanUpgradeStat(record)) return;
    const BigNumber price = GetStatUpgradeCost(record);
    std::int32_t& level = record->playerStatsLevel[GetSave()];
    level += 1;
    const std::int32_t newLevel = level;
    keeper->MarkDirty();
    keeper->Spend(statUpgradeResource, price);
    OnStatUpgraded.Invoke();
    engine::ZTAnalytics::NewDesignEvent("OnStatUpgraded:" + statName, static_cast<float>(newLevel));
}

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
    if (level == 0) return;
    const std::optional<PlayerStatType> type = StatType();
    if (type != PlayerStatType::pullPower && type != PlayerStatType::stamina &&
        type != PlayerStatType::staminaRecovery)
        return;
    volatile float share = static_cast<float>(level + 1) / 100.0f;
    float factor = 1.0f + share;
    multiplier = multiplier * static_cast<double>(factor);
}
