/*
 * Loads an enemy object and works out its hit points and rewards from its place in the design
 * configuration. Hp and Rewards both take their exponent from Index, which consults the
 * configuration first and the player's record only for an object outside the list. Nothing is
 * cached, so reordering the configured objects changes both results.
 */
#include "game/Data/EnemyDataSO.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/Data/Bosses/BossDataSO.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DesignFields.h"
#include "game/Data/Environments/EnvironmentDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/PlayerData.h"

void EnemyDataSO::Read(engine::AssetReader& r) {
    r.Field("isDynamic", isDynamic);
    r.Optional("attackCount", attackCount);
    r.Optional("attackDelay", attackDelay);
    r.Optional("bossData", bossData);
    r.Optional("environmentData", environmentData);
    r.Field("enemyName", enemyName);
    r.Field("enemyImage", enemyImage);
    r.Field("enemyPrefab", enemyPrefab);
    r.Field("baseDefense", baseDefense);
    r.Optional("defenseGrowFactor", defenseGrowFactor);
    r.Field("baseRewards", baseRewards);
    r.Field("rewardsGrowFactor", rewardsGrowFactor);

    // Whether a boss is required depends on isDynamic, so bossData is read as optional and checked
    // once both are known.
    if (isDynamic && !bossData) r.Error("bossData", "a dynamic object needs a boss for its boss fights");
    for (const auto& [resource, base] : baseRewards) {
        if (resource && !rewardsGrowFactor.contains(resource))
            r.Error("rewardsGrowFactor", "has no growth for " + resource->name + ", which baseRewards pays");
    }
}

// The object's own place wins, so a listed object ignores `record` altogether. The result is also
// -1 without a configuration, or when the selected object is not listed either.
int EnemyDataSO::Index(const PlayerData* record) const {
    const GameDesignSO* config = GameDesign::Config();
    if (!config) return -1;
    const auto& objects = config->objects;
    const auto indexOf = [&objects](const EnemyDataSO* object) {
        auto it = std::find(objects.begin(), objects.end(), object);
        return it == objects.end() ? -1 : static_cast<int>(it - objects.begin());
    };
    if (int own = indexOf(this); own >= 0) return own;
    if (!record) return -1;
    return indexOf(record->selectedObject.Value());
}

// With baseDefense 100, growth 3.7 and index 2 this gives 100 × 3.7² = 1369; at index 0 the power
// is 1 and the base stands alone.
BigNumber EnemyDataSO::Hp(const PlayerData* record) const {
    return BigNumber(baseDefense) * BigNumber::Pow(static_cast<double>(defenseGrowFactor), Index(record));
}

SDictionary<ResourceDataSO*, BigNumber> EnemyDataSO::Rewards(const PlayerData* record) const {
    const int index = Index(record);
    SDictionary<ResourceDataSO*, BigNumber> result;
    for (const auto& [resource, base] : baseRewards) {
        const float* growth = rewardsGrowFactor.TryGet(resource);
        if (!growth) {
            // Refused at load; a hand-built asset pays the base rather than failing the summon.
            engine::Log::Error("EnemyDataSO " + name + ": rewardsGrowFactor has no growth for " +
                               (resource ? resource->name : std::string("a missing resource")));
        }
        // A factor of 1 stays 1 at any index, which is what makes the fallback pay exactly the
        // base.
        const double factor = growth ? static_cast<double>(*growth) : 1.0;
        result.Add(resource, BigNumber(base) * BigNumber::Pow(factor, index));
    }
    return result;
}
