/*
 * Loads the configuration root and holds the rules for unlock order and player levels. Levelling
 * takes experience out of the record's resources, one tier at a time, with
 * GetNextPlayerExperienceTier giving each price. The keeper overload of UpdatePlayerLevel wraps
 * the plain one, adding the level event and the dirty mark through a callback, so both share the
 * same arithmetic.
 */
#include "game/Data/GameDesignSO.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/services/ZTAnalytics.h"
#include "game/Data/Challenge/ChallengeDataSO.h"
#include "game/Data/Currencies/ResourceDataSO.h"
#include "game/Data/DailyLoginGiftsSO.h"
#include "game/Data/DesignFields.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/FreeGifts/FreeGiftsDataSO.h"
#include "game/Data/PlayerStats/PlayerStatDataSO.h"
#include "game/Data/RandomBox/RandomBoxSO.h"
#include "game/Data/RecordKeeper.h"
#include "game/Utility/PlayerData.h"

void GameDesignSO::Read(engine::AssetReader& r) {
    r.Field("allUnlocked", allUnlocked);
    r.Field("uiActiveState", uiActiveState);
    r.Field("playerStats", playerStats);
    r.Field("playerExperience", playerExperience);
    r.Field("resources", resources);
    r.Field("equippables", equippables);
    r.Field("objects", objects);
    r.Ref("bankModeObject", bankModeObject);
    r.Field("challengesData", challengesData);
    r.Field("randomBoxes", randomBoxes);
    r.Field("missions", missions);
    r.Field("freeGifts", freeGifts);
    r.Ref("dailyLoginGiftsSO", dailyLoginGiftsSO);
    // The reader is a hook that must be set before this asset is loaded; otherwise loading reports
    // an error and tutorialPhases is left as it was.
    if (readTutorialPhases) {
        readTutorialPhases(r, tutorialPhases);
    } else {
        r.Skip("tutorialPhases");
        r.Error("tutorialPhases", "the tutorial's phase kinds are not registered");
    }
}

EnemyDataSO* GameDesignSO::GetNextObjectToUnlock(const EnemyDataSO* challengeObject) const {
    for (std::size_t i = 0; i + 1 < objects.size(); ++i)
        if (objects[i] == challengeObject) return objects[i + 1];
    return nullptr;
}

// For a table of 10, 20, 40, level 2 costs 40, level 3 costs 40 × 3 = 120 and level 4 costs 40 × 9
// = 360. A negative level is priced as level 0.
BigNumber GameDesignSO::GetNextPlayerExperienceTier(int currentPlayerLevel) const {
    const int n = static_cast<int>(playerExperience.size());
    if (n == 0) return BigNumber(0);
    if (currentPlayerLevel < n)
        return BigNumber(playerExperience[currentPlayerLevel < 0 ? 0 : currentPlayerLevel]);
    return BigNumber(playerExperience[n - 1]) * BigNumber::Pow(3, currentPlayerLevel - n + 1);
}

void GameDesignSO::UpdatePlayerLevel(ResourceDataSO* expResourceData, RecordKeeper* keeper) const {
    PlayerData* record = keeper ? keeper->Record() : nullptr;
    if (!record) {
        engine::Log::Error("GameDesignSO.UpdatePlayerLevel: there is no save record yet");
        return;
    }
    // The event goes out before the mark, so changes its listeners make to the record are covered
    // by it.
    UpdatePlayerLevel(expResourceData, *record, [keeper] {
        OnPlayerLevelRaised.Invoke();
        keeper->MarkDirty();
    });
}

int GameDesignSO::UpdatePlayerLevel(ResourceDataSO* expResourceData, PlayerData& playerData,
                                    const std::function<void()>& markDirty) const {
    if (!expResourceData) return 0;
    // This pointer into the record is used across the callbacks below, so they must not remove or
    // move the experience entry.
    BigNumber* held = playerData.resources.TryGet(expResourceData->GetSave());
    if (!held) return 0;
    BigNumber tier = GetNextPlayerExperienceTier(playerData.playerLevel);
    // An empty table gives a tier of 0, which would otherwise raise levels forever.
    if (!(tier > 0)) return 0;
    int gained = 0;
    // With that same table, level 0 and 35 held, the loop pays 10, then 20, and stops at level 2
    // with 5 left, as the next tier is 40. Level and experience are both updated before the
    // callback runs, so it sees a consistent record.
    while (*held >= tier) {
        playerData.playerLevel += 1;
        *held -= tier;
        // The live caller refreshes the playerLevel mission here, before marking the record.
        if (markDirty) markDirty();
        tier = GetNextPlayerExperienceTier(playerData.playerLevel);
        engine::ZTAnalytics::NewDesignEvent("PlayerLevelReached:" + std::to_string(playerData.playerLevel),
                                            0);
        ++gained;
    }
    return gained;
}
