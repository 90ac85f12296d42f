#include "game/Data/Missions/PlayTimeMissionDataSO.h"

#include "game/Data/DesignFields.h"

namespace {

// The hours of a time span within its day, and its minutes within the hour.
int HoursPart(int minutes) {
    return minutes / 60 % 24;
}
int MinutesPart(int minutes) {
    return minutes % 60;
}

}  // namespace

void PlayTimeMissionDataSO::ReadOwn(engine::AssetReader& r) {
    r.Field("missionStep", missionStep);
}

std::string PlayTimeMissionDataSO::Subtitle() const {
    const int current = CurrentValue();
    const int target = ValueToReach();
    std::string text;
    if (HoursPart(current) > 0) text += std::to_string(HoursPart(current)) + "h";
    text += std::to_string(MinutesPart(current)) + "m/";
    text += HoursPart(target) > 0 ? std::to_string(HoursPart(target)) + "h"
                                  : std::to_string(MinutesPart(target)) + "m";
    return text;
}

int PlayTimeMissionDataSO::ValueToReach(const PlayerData* playerData) const {
    const int claimed = ClaimedValue(playerData);
    for (std::int32_t step : missionStep)
        if (step > claimed) return step;
    return MissionDataSO::ValueToReach(playerData);
}

void PlayTimeMissionDataSO::ClaimMission() {
    ClaimUpToTarget();
    MissionDataSO::ClaimMission();
}
