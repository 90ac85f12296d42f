#include "game/Data/Missions/RandomBoxOpenMissionDataSO.h"

void RandomBoxOpenMissionDataSO::ClaimMission() {
    ClaimUpToTarget();
    MissionDataSO::ClaimMission();
}
