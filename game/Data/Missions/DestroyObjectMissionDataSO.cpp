#include "game/Data/Missions/DestroyObjectMissionDataSO.h"

void DestroyObjectMissionDataSO::ClaimMission() {
    ClaimUpToTarget();
    MissionDataSO::ClaimMission();
}
