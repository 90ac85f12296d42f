#pragma once
// The configuration root: names every design asset the game needs as a whole, holds the
// experience table and switches parts of the interface. Reached as GameDesign::Config().
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/MatchMode.h"
#include "game/Data/Missions/MissionDataSO.h"
#include "game/Data/PlayerStats/PlayerStatType.h"
#include "game/Data/UIType.h"
#include "game/Utility/BigNumber/BigNumber.h"
#include "game/Utility/SDictionary.h"

class ChallengeDataSO;
class DailyLoginGiftsSO;
class EnemyDataSO;
class FreeGiftsDataSO;
class PlayerData;
class PlayerStatDataSO;
class RandomBoxSO;
class RecordKeeper;
class ResourceDataSO;
class TutorialPhaseSO;

class GameDesignSO : public engine::Asset {
public:
    bool allUnlocked = false;
    SDictionary<UIType, bool> uiActiveState;
    SDictionary<PlayerStatType, PlayerStatDataSO*> playerStats;
    std::vector<std::int32_t> playerExperience;
    SDictionary<ResourceDataSO*, std::int32_t> resources;  // start amounts, in record order
    SDictionary<EquippableDataSO::EquippableCategory, std::vector<EquippableDataSO*>> equippables;
    std::vector<EnemyDataSO*> objects;  // unlock order; the place is the object's index
    EnemyDataSO* bankModeObject = nullptr;
    SDictionary<MatchMode, std::vector<ChallengeDataSO*>> challengesData;
    std::vector<RandomBoxSO*> randomBoxes;
    SDictionary<MissionDataSO::MissionType, MissionDataSO*> missions;
    std::vector<FreeGiftsDataSO*> freeGifts;
    DailyLoginGiftsSO* dailyLoginGiftsSO = nullptr;
    std::vector<TutorialPhaseSO*> tutorialPhases;

    // Reads tutorialPhases, whose classes live above the data: set with the tutorial's kinds
    // (RegisterDesignKinds). Without it the list is refused as unreadable.
    static inline bool (*readTutorialPhases)(engine::AssetReader& r,
                                             std::vector<TutorialPhaseSO*>& out) = nullptr;

    void Read(engine::AssetReader& r) override;

    // The object after `challengeObject` in `objects`; null for the last one and for one
    // that is not in the list.
    EnemyDataSO* GetNextObjectToUnlock(const EnemyDataSO* challengeObject) const;
    // Experience needed from `currentPlayerLevel` to the next; past the table each level
    // costs three times the one before. Zero when the table is empty.
    BigNumber GetNextPlayerExperienceTier(int currentPlayerLevel) const;
    // Raised for each level gained on a keeper's record, before the record is marked: the
    // missions refresh the level mission on it.
    static inline engine::OwnedEvent<GameDesignSO> OnPlayerLevelRaised;

    // Turns the experience held in the keeper's record into levels; logs when there is none.
    void UpdatePlayerLevel(ResourceDataSO* expResourceData, RecordKeeper* keeper) const;
    // The same on any record; `markDirty` runs once per level gained. Returns levels gained.
    int UpdatePlayerLevel(ResourceDataSO* expResourceData, PlayerData& playerData,
                          const std::function<void()>& markDirty) const;
};
