/*
 * Settles the claimed value first, then has the base pay and raise the event.
 */
#include "game/Data/Missions/WatchAdsMissionDataSO.h"

#include "game/Data/RecordKeeper.h"

void WatchAdsMissionDataSO::ClaimMission(RecordKeeper* keeper) {
    ClaimUpToTarget(keeper ? keeper->Record() : nullptr);
    MissionDataSO::ClaimMission(keeper);
}
