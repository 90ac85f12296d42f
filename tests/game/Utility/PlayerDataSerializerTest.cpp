/*
 * Checks that player data turned into bytes and read back equals what went in, and that a stream
 * cut short is refused with an error telling where. The comparison is PlayerData's own equality,
 * so a field which that operator ignored would not be covered.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Data/EnemyDataSO.h"
#include "game/Data/Equippables/EquippableDataSO.h"
#include "game/Data/FreeGifts/FreeGiftsDataSO.h"
#include "game/Data/Missions/MissionDataSO.h"
#include "game/Data/RandomBox/RandomBoxSO.h"
#include "game/Utility/PlayerDataSerializer.h"

namespace {

PlayerData Busy() {
    PlayerData p;
    p.gameSettings.settingsState[GameSettings::SettingsType::music] = false;
    p.playerLevel = 12;
    p.playerStatsLevel.Add(SaveScriptable<PlayerStatDataSO>("power"), 3);
    p.resources.Add(SaveScriptable<ResourceDataSO>("gold"), BigNumber(-1.5e200));
    p.unlockedEquippables[EquippableDataSO::EquippableCategory::relic].Add(
        SaveScriptable<EquippableDataSO>("relic-1"), {2});
    // Indexing alone puts the category in with nothing unlocked under it. An empty inner map must
    // survive the trip as well.
    p.unlockedEquippables[EquippableDataSO::EquippableCategory::fishingRod];
    p.equippedEquippables.Add(EquippableDataSO::EquippableCategory::relic,
                              SaveScriptable<EquippableDataSO>("relic-1"));
    p.unlockedObjects.Add(SaveScriptable<EnemyDataSO>("fish"), EnemyDataSO::EnemySaveData(4));
    p.selectedObject = SaveScriptable<EnemyDataSO>("fish");
    p.randomBoxes.Add(SaveScriptable<RandomBoxSO>("box"), {1, 2, 3, true});
    // The same relic twice: the history is a list, so repeats must not be merged.
    p.equippablesDropHistory = {SaveScriptable<EquippableDataSO>("relic-1"),
                                SaveScriptable<EquippableDataSO>("relic-1")};
    p.missions.Add(SaveScriptable<MissionDataSO>("m"), {5, 4});
    p.freeGifts.Add(SaveScriptable<FreeGiftsDataSO>("g"), {60});
    p.userTimeZone = "Europe/Berlin";
    p.loginGiftsSave = DailyLoginGiftsSave{3, 2, true, false};
    p.currentTutorialPhase = 7;
    return p;
}

TEST(PlayerDataSerializer, RoundTripsEveryField) {
    for (PlayerData p : {Busy(), PlayerData{}}) {
        EXPECT_EQ(DeserializePlayerData(SerializePlayerData(p)), p);
    }
    PlayerData none;
    // An absent value must come back absent and not as a default one.
    none.loginGiftsSave.reset();
    EXPECT_FALSE(DeserializePlayerData(SerializePlayerData(none)).loginGiftsSave);
}

TEST(PlayerDataSerializer, BrokenFilesGiveAnErrorWithThePlace) {
    std::vector<uint8_t> bytes = SerializePlayerData(Busy());
    // The first half is unchanged, so decoding gets under way and must stop where the bytes run
    // out. This is why the offset is expected to be above zero.
    bytes.resize(bytes.size() / 2);
    try {
        DeserializePlayerData(bytes);
        FAIL() << "a cut file decoded";
    } catch (const PlayerDataFormatError& e) {
        EXPECT_NE(std::string(e.what()).find("save file: stream ends early"), std::string::npos) << e.what();
        EXPECT_GT(e.offset(), 0);
    }
}

}  // namespace
