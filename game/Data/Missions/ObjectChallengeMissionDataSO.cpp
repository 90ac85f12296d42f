/*
 * Walks the design's object list by using the claimed value as an index: the object at that index
 * must have a won challenge before its reward can be claimed, and each claim moves the index on by
 * one. The stored progress is kept up to date but takes no part in that decision, which reads the
 * challenge level in the record directly.
 */
#include "game/Data/Missions/ObjectChallengeMissionDataSO.h"

#include <algorithm>

#include "game/Data/EnemyDataSO.h"
#include "game/Data/GameDesignSO.h"
#include "game/Data/RecordKeeper.h"
#include "game/Utility/GameDesign.h"
#include "game/Utility/PlayerData.h"

std::string ObjectChallengeMissionDataSO::Subtitle(const PlayerData* playerData) const {
    const GameDesignSO* config = GameDesign::Config();
    const int index = ValueToReach(playerData);
    if (!config || index < 0 || index >= static_cast<int>(config->objects.size()) || !config->objects[index])
        return "";
    return "Succeed in the creature challenge: " + config->objects[index]->enemyName;
}

void ObjectChallengeMissionDataSO::RefreshMissionSavaData(PlayerData* playerData) {
    if (!playerData) return;
    const GameDesignSO* config = GameDesign::Config();
    if (config && !playerData->unlockedObjects.empty()) {
        // Stepping back from end() is valid only because the map was found non-empty above.
        const SaveScriptable<EnemyDataSO>& last = (--playerData->unlockedObjects.end())->first;
        auto it = std::find_if(config->objects.begin(), config->objects.end(),
                               [&](const EnemyDataSO* o) { return o && o->GetSave() == last; });
        // An object that is no longer in the list leaves the earlier progress value unchanged.
        if (it != config->objects.end())
            Save(playerData)->currentValue = static_cast<int>(it - config->objects.begin());
    }
}

bool ObjectChallengeMissionDataSO::CanClaimMission(const PlayerData* playerData) const {
    if (!playerData) return false;
    const GameDesignSO* config = GameDesign::Config();
    const int claimed = ClaimedValue(playerData);
    // After the last object is claimed the index equals the list size, so nothing more can be
    // claimed: with 3 objects, a claimed value of 3 ends here.
    if (!config || claimed < 0 || claimed >= static_cast<int>(config->objects.size())) return false;
    const EnemyDataSO* object = config->objects[claimed];
    if (!object) return false;
    const EnemyDataSO::EnemySaveData* save = playerData->unlockedObjects.TryGet(object->GetSave());
    return save && save->challengeLevel > 0;
}

void ObjectChallengeMissionDataSO::ClaimMission(RecordKeeper* keeper) {
    // Moves by one list position, not to ValueToReach, because CanClaimMission looks at every
    // index in turn.
    if (MissionSaveData* save = Save(keeper ? keeper->Record() : nullptr)) save->claimedValue += 1;
    MissionDataSO::ClaimMission(keeper);
}
