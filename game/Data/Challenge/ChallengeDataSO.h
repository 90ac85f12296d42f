#pragma once
// A timed challenge on an object; one rung of a challenge ladder.
#include "engine/assets/Asset.h"
#include "game/Utility/BigNumber/BigNumber.h"
#include "game/Utility/SDictionary.h"

class EnemyDataSO;
class PlayerData;
class ResourceDataSO;

class ChallengeDataSO : public engine::Asset {
public:
    static constexpr int unlockRewardFactor = 30;

    bool unlockNewObject = false;                     // winning opens the next object of the sequence
    float duration = 0;                               // seconds the player has to win
    SDictionary<ResourceDataSO*, BigNumber> rewards;  // paid when no object is unlocked

    void Read(engine::AssetReader& r) override;

    // The reward for winning on `enemyDataSO` (placed by `record`), before the acquisition stats.
    SDictionary<ResourceDataSO*, BigNumber> Rewards(const EnemyDataSO* enemyDataSO,
                                                    const PlayerData* record) const;
};
