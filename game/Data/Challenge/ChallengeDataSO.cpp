/*
 * Reads the fields shared by the challenges and works out what a win pays.
 */
#include "game/Data/Challenge/ChallengeDataSO.h"

#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DesignFields.h"
#include "game/Data/EnemyDataSO.h"

void ChallengeDataSO::Read(engine::AssetReader& r) {
    r.Field("unlockNewObject", unlockNewObject);
    r.Field("duration", duration);
    r.Optional("rewards", rewards);  // an unlocking challenge pays from the object instead
}

// Falls back to `rewards` when no object is passed, even for an unlocking challenge. Otherwise the
// object's rewards are scaled in a local result: 50 of a resource becomes 50 * 30 = 1500.
SDictionary<ResourceDataSO*, BigNumber> ChallengeDataSO::Rewards(const EnemyDataSO* enemyDataSO,
                                                                 const PlayerData* record) const {
    if (!unlockNewObject || !enemyDataSO) return rewards;
    SDictionary<ResourceDataSO*, BigNumber> result = enemyDataSO->Rewards(record);
    for (auto& [resource, amount] : result) amount = amount * unlockRewardFactor;
    return result;
}
