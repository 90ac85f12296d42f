#pragma once
// An enemy object of the unlock sequence. Hit points and rewards grow geometrically with the
// object's place in GameDesignSO.objects, so designers tune one base and one growth each.
#include <cstdint>
#include <string>

#include "engine/assets/SpriteRef.h"
#include "game/Utility/BigNumber/BigNumber.h"
#include "game/Utility/PlayerDataEntries.h"
#include "game/Utility/SDictionary.h"
#include "game/Utility/ScriptableSave/SavableScriptableObject.h"

class BossDataSO;
class EnvironmentDataSO;
class PlayerData;
class ResourceDataSO;

class EnemyDataSO : public SavableScriptableObject {
public:
    // Kept per unlocked object in the save record.
    using EnemySaveData = ::EnemySaveData;

    bool isDynamic = false;        // its challenges are boss fights
    std::int32_t attackCount = 0;  // hits a creature of this object lands on the boss
    float attackDelay = 0.5f;      // seconds between those hits
    BossDataSO* bossData = nullptr;
    EnvironmentDataSO* environmentData = nullptr;
    std::string enemyName;
    engine::SpriteRef enemyImage;
    std::string enemyPrefab;  // name of the scene template spawned for this object
    float baseDefense = 0;    // hit points at index 0
    float defenseGrowFactor = 3.7f;
    SDictionary<ResourceDataSO*, std::int32_t> baseRewards;  // per summon at index 0
    SDictionary<ResourceDataSO*, float> rewardsGrowFactor;   // holds every key of baseRewards

    void Read(engine::AssetReader& r) override;

    // The place in GameDesignSO.objects; an object outside the list (the bank-mode object)
    // takes the place of the object selected in `record`, so it scales with the player's
    // progress (-1 without a record).
    int Index(const PlayerData* record) const;
    BigNumber Hp(const PlayerData* record) const;
    // A new map: the reward per resource for one summon, before the acquisition stats.
    SDictionary<ResourceDataSO*, BigNumber> Rewards(const PlayerData* record) const;
    SaveScriptable<EnemyDataSO> GetSave() const { return SavableScriptableObject::GetSave<EnemyDataSO>(); }
};
