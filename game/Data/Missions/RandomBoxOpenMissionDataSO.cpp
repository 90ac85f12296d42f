/*
 * Moves the claimed value to the target before the base pays and notifies.
 */
#include "game/Data/Missions/RandomBoxOpenMissionDataSO.h"

#include "game/Data/RecordKeeper.h"

void RandomBoxOpenMissionDataSO::ClaimMission(RecordKeeper* keeper) {
    ClaimUpToTarget(keeper ? keeper->Record() : nullptr);
    MissionDataSO::ClaimMission(keeper);
}
