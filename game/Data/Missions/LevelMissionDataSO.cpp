/*
 * Copies the player's level into the progress counter on each refresh, where the counting kinds
 * add one, and moves the claim forward one target at a time.
 */
#include "game/Data/Missions/LevelMissionDataSO.h"

#include "game/Data/RecordKeeper.h"
#include "game/Utility/PlayerData.h"

std::string LevelMissionDataSO::Subtitle(const PlayerData* playerData) const {
    // With 4 claimed and a step of 5, the stored target is 9 and the text says 10.
    return "Reach level: " + std::to_string(ValueToReach(playerData) + 1);
}

void LevelMissionDataSO::RefreshMissionSavaData(PlayerData* playerData) {
    if (!playerData) return;
    Save(playerData)->currentValue = playerData->playerLevel;
}

void LevelMissionDataSO::ClaimMission(RecordKeeper* keeper) {
    ClaimUpToTarget(keeper ? keeper->Record() : nullptr);
    MissionDataSO::ClaimMission(keeper);
}
