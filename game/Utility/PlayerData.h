#pragma once
// The save record: all of the player's progress. Members are in file order; the save file
// binding writes and reads them in this order under these names.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/Utility/BigNumber/BigNumber.h"
#include "game/Utility/DailyLoginGiftsSave.h"
#include "game/Utility/GameSettings.h"
#include "game/Utility/PlayerDataEntries.h"
#include "game/Utility/SDictionary.h"
#include "game/Utility/ScriptableSave/SaveScriptable.h"

class EnemyDataSO;
class EquippableDataSO;
class FreeGiftsDataSO;
class MissionDataSO;
class PlayerStatDataSO;
class RandomBoxSO;
class ResourceDataSO;

class PlayerData {
public:
    using EquippableMap = SDictionary<SaveScriptable<EquippableDataSO>, EquippableSaveData>;

    GameSettings gameSettings;
    std::int32_t playerLevel = 0;
    std::int32_t playerFeverModeCounter = 0;
    std::int32_t playerBankModeCounter = 0;
    SDictionary<SaveScriptable<PlayerStatDataSO>, std::int32_t> playerStatsLevel;
    SDictionary<SaveScriptable<ResourceDataSO>, BigNumber> resources;
    SDictionary<EquippableCategory, EquippableMap> unlockedEquippables;
    SDictionary<EquippableCategory, SaveScriptable<EquippableDataSO>> equippedEquippables;
    SDictionary<SaveScriptable<EnemyDataSO>, EnemySaveData> unlockedObjects;
    SaveScriptable<EnemyDataSO> selectedObject;
    SDictionary<SaveScriptable<RandomBoxSO>, RandomBoxSaveData> randomBoxes;
    std::vector<SaveScriptable<EquippableDataSO>> equippablesDropHistory;
    SDictionary<SaveScriptable<MissionDataSO>, MissionSaveData> missions;
    SDictionary<SaveScriptable<FreeGiftsDataSO>, FreeGiftSaveData> freeGifts;
    std::string userTimeZone;
    // None in a record whose file held none; the daily login gifts manager then starts a cycle.
    std::optional<DailyLoginGiftsSave> loginGiftsSave = DailyLoginGiftsSave{};
    std::int32_t currentTutorialPhase = 0;

    bool operator==(const PlayerData&) const = default;
};
