#pragma once
// Prizes received from random boxes.
#include "game/Data/Missions/MissionDataSO.h"

class RandomBoxOpenMissionDataSO : public MissionDataSO {
public:
    std::string Subtitle() const override { return CountSubtitle(); }
    void RefreshMissionSavaData(PlayerData* playerData = nullptr) override { StepUp(playerData); }
    void ClaimMission() override;
};
