#include "game/Data/Missions/PlayTimeMissionDataSO.h"

#include "game/Data/DesignFields.h"
#include "game/Data/RecordKeeper.h"

namespace {

// Whole hours, not hours within the day: a day's play or a 24-hour target must not read as 0h.
// The target keeps its minutes, so 89 of 90 minutes does not read as done.
std::string PlayTime(int minutes) {
    std::string text;
    if (minutes / 60 > 0) text += std::to_string(minutes / 60) + "h";
    return text + std::to_string(minutes % 60) + "m";
}

}  // namespace

void PlayTimeMissionDataSO::ReadOwn(engine::AssetReader& r) {
    r.Field("missionStep", missionStep);
}

std::string PlayTimeMissionDataSO::Subtitle(const PlayerData* playerData) const {
    return PlayTime(CurrentValue(playerData)) + "/" + PlayTime(ValueToReach(playerData));
}

int PlayTimeMissionDataSO::ValueToReach(const PlayerData* playerData) const {
    const int claimed = ClaimedValue(playerData);
    for (std::int32_t step : missionStep)
        if (step > claimed) return step;
    return MissionDataSO::ValueToReach(playerData);
}

void PlayTimeMissionDataSO::ClaimMission(RecordKeeper* keeper) {
    ClaimUpToTarget(keeper ? keeper->Record() : nullptr);
    MissionDataSO::ClaimMission(keeper);
}
