/*
 * A mission kind with no state of its own: its text and progress come from the inherited
 * CountSubtitle and StepUp.
 */
#pragma once
// Creatures summoned outside bank mode.
#include "game/Data/Missions/MissionDataSO.h"

class DestroyObjectMissionDataSO : public MissionDataSO {
public:
    std::string Subtitle() const override { return CountSubtitle(); }
    void RefreshMissionSavaData(PlayerData* playerData = nullptr) override { StepUp(playerData); }
    void ClaimMission() override;
};
