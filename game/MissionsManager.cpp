#include "game/MissionsManager.h"

void MissionsManager::Awake() { instance_ = this; }

void MissionsManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void MissionsManager::RefreshMissionSavaData(MissionDataSO::MissionType) {}
