#pragma once
// Winning a challenge on each object in turn: one claim per object, in list order.
#include "game/Data/Missions/MissionDataSO.h"

class ObjectChallengeMissionDataSO : public MissionDataSO {
public:
    // Names the object at ValueToReach; empty past the end of the list.
    std::string Subtitle(const PlayerData* playerData) const override;
    // Follows the object unlocked last; it decides nothing.
    void RefreshMissionSavaData(PlayerData* playerData) override;
    // The object at `claimedValue` has had a challenge won.
    bool CanClaimMission(const PlayerData* playerData) const override;
    void ClaimMission(RecordKeeper* keeper) override;
};
