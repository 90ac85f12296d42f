#pragma once
// The save record: all of the player's progress. Members are in file order; the save file
// binding writes and reads them in this order under these names.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/Data/EnemyDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/FreeGifts/FreeGiftsDataSO.h"
#include "game/Data/Missions/MissionDataSO.h"
#include "game/Data/RandomBox/RandomBoxSO.h"
#include "game/Utility/BigNumber/BigNumber.h"
#include "game/Utility/DailyLoginGiftsSave.h"
#include "game/Utility/GameSettings.h"
#include "game/Utility/SDictionary.h"
#include "game/Utility/ScriptableSave/SaveScriptable.h"

class PlayerStatDataSO;
class ResourceDataSO;

class PlayerData {
public:
    using EquippableMap = SDictionary<SaveScriptable<EquippableDataSO>, EquippableDataSO::EquippableSaveData>;

    GameSettings gameSettings;
    std::int32_t playerLevel = 0;
    std::int32_t playerFeverModeCounter = 0;
    std::int32_t playerBankModeCounter = 0;
    SDictionary<SaveScriptable<PlayerStatDataSO>, std::int32_t> playerStatsLevel;
    SDictionary<SaveScriptable<ResourceDataSO>, BigNumber> resources;
    SDictionary<EquippableDataSO::EquippableCategory, EquippableMap> unlockedEquippables;
    SDictionary<EquippableDataSO::EquippableCategory, SaveScriptable<EquippableDataSO>> equippedEquippables;
    SDictionary<SaveScriptable<EnemyDataSO>, EnemyDataSO::EnemySaveData> unlockedObjects;
    SaveScriptable<EnemyDataSO> selectedObject;
    SDictionary<SaveScriptable<RandomBoxSO>, RandomBoxSO::SaveData> randomBoxes;
    std::vector<SaveScriptable<EquippableDataSO>> equippablesDropHistory;
    SDictionary<SaveScriptable<MissionDataSO>, MissionDataSO::MissionSaveData> missions;
    SDictionary<SaveScriptable<FreeGiftsDataSO>, FreeGiftsDataSO::FreeGiftSaveData> freeGifts;
    std::string userTimeZone;
    // None in a record whose file held none; the daily login gifts manager then starts a cycle.
    std::optional<DailyLoginGiftsSave> loginGiftsSave = DailyLoginGiftsSave{};
    std::int32_t currentTutorialPhase = 0;

    bool operator==(const PlayerData&) const = default;
};
