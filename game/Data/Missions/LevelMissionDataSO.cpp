#include "game/Data/Missions/LevelMissionDataSO.h"

#include "game/Utility/PlayerData.h"
#include "game/Utility/SaveLoadManager.h"

std::string LevelMissionDataSO::Subtitle() const {
    return "Reach level: " + std::to_string(ValueToReach() + 1);
}

void LevelMissionDataSO::RefreshMissionSavaData(PlayerData* playerData) {
    if (!playerData) {
        SaveLoadManager* saves = SaveLoadManager::Instance();
        if (!saves) return;
        playerData = &saves->GetPlayerData();
    }
    Save(playerData)->currentValue = playerData->playerLevel;
}

void LevelMissionDataSO::ClaimMission() {
    ClaimUpToTarget();
    MissionDataSO::ClaimMission();
}
