#pragma once
// Minutes of play. Early targets come from `missionStep`; after them the regular step applies.
#include <cstdint>
#include <vector>

#include "game/Data/Missions/MissionDataSO.h"

class PlayTimeMissionDataSO : public MissionDataSO {
public:
    std::vector<std::int32_t> missionStep;  // ascending targets in minutes

    // Played time and target as times, e.g. "1h15m/2h" or "30m/45m".
    std::string Subtitle(const PlayerData* playerData) const override;
    void RefreshMissionSavaData(PlayerData* playerData) override { StepUp(playerData); }
    // The first `missionStep` above the claimed value, else the regular step.
    int ValueToReach(const PlayerData* playerData) const override;
    void ClaimMission(RecordKeeper* keeper) override;

protected:
    void ReadOwn(engine::AssetReader& r) override;
};
