#include "game/Data/Missions/WatchAdsMissionDataSO.h"

void WatchAdsMissionDataSO::ClaimMission() {
    ClaimUpToTarget();
    MissionDataSO::ClaimMission();
}
