/*
 * Settles the count through ClaimUpToTarget before the base class's claim runs.
 */
#include "game/Data/Missions/DestroyObjectMissionDataSO.h"

#include "game/Data/RecordKeeper.h"

void DestroyObjectMissionDataSO::ClaimMission(RecordKeeper* keeper) {
    ClaimUpToTarget(keeper ? keeper->Record() : nullptr);
    MissionDataSO::ClaimMission(keeper);
}
