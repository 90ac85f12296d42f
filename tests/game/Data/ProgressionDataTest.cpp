/*
 * Loads a small design from memory and checks the faults it yields, from loading as well as from
 * the progression rules. SetUp writes a design without faults; a test edits a field in files or
 * root and then calls Faults, which loads the result afresh and joins the messages into one
 * string. An empty string means no fault was found. Edits have to come before that call, since a
 * loaded database does not follow later changes to the JSON.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "game/Data/DesignKinds.h"
#include "game/Data/EnemyDataSO.h"
#include "game/Data/ProgressionChecks.h"
#include "tests/game/Data/InMemoryDesign.h"

namespace {

using nlohmann::json;

// A tiny design: two plain objects and a dynamic one, one ladder per mode, one stat.
class ProgressionData : public ::testing::Test, public InMemoryDesign {
public:  // the case tables below reach in
    // Assigns whole JSON values, so calling it again undoes edits to these files and to the root.
    // It does not empty the map: a path added by a test would stay.
    void SetUp() override {
        RegisterDesignKinds();
        files["ResourceDataSO/gold.json"] = {{"kind", "ResourceDataSO"}, {"guid", "gold"},
                                             {"icon", "gold"},           {"multipleIcon", Pairs({})},
                                             {"resourceName", "Gold"},   {"acquisitionStat", nullptr}};
        files["SummonPowerStatSO/power.json"] = {{"kind", "SummonPowerStatSO"},
                                                 {"guid", "power"},
                                                 {"statName", "Summon Power"},
                                                 {"statDescription", ""},
                                                 {"statIcon", "power"},
                                                 {"statValueBase", 1},
                                                 {"statUpgradeIncrement", 1},
                                                 {"statUpgradeResource", "gold"},
                                                 {"costBase", 10},
                                                 {"costIncrementMultiplier", 1.15}};
        files["BossDataSO/troll.json"] = {{"kind", "BossDataSO"},
                                          {"guid", "troll"},
                                          {"bossName", "Troll"},
                                          {"bossPrefab", "boss_troll"},
                                          {"bossImage", "troll"}};
        for (const char* id : {"a", "b", "c"}) {
            // Each resource in baseRewards needs its own entry in rewardsGrowFactor. attackDelay
            // and defenseGrowFactor are absent, which is what lets a test below see their
            // defaults.
            json object = {{"kind", "EnemyDataSO"},
                           {"guid", id},
                           {"isDynamic", false},
                           {"enemyName", id},
                           {"enemyImage", id},
                           {"enemyPrefab", std::string("enemy_") + id},
                           {"baseDefense", 10},
                           {"baseRewards", Pairs({{"gold", 5}})},
                           {"rewardsGrowFactor", Pairs({{"gold", 3.2}})}};
            files[std::string("EnemyDataSO/") + id + ".json"] = object;
        }
        // Has to follow the loop: operator[] would otherwise create an empty entry here instead of
        // finding the enemy to extend.
        json& dynamic = files["EnemyDataSO/c.json"];
        dynamic["isDynamic"] = true;
        // A dynamic enemy needs an attack count above 0 and a boss; the case table breaks each of
        // these in turn.
        dynamic["attackCount"] = 3;
        dynamic["bossData"] = "troll";
        files["NormalChallengeDataSO/n0.json"] = {{"kind", "NormalChallengeDataSO"},
                                                  {"guid", "n0"},
                                                  {"unlockNewObject", true},
                                                  {"duration", 30},
                                                  {"targetToReach", 10}};
        files["BossFightChallengeSO/b0.json"] = {{"kind", "BossFightChallengeSO"},
                                                 {"guid", "b0"},
                                                 {"unlockNewObject", true},
                                                 {"duration", 30},
                                                 {"rewards", Pairs({{"gold", 100}})},
                                                 {"creatureAttack", 5},
                                                 {"bossHp", 60},
                                                 {"valuesScaleFactor", 3}};
        // The order of objects matters: c is the only dynamic one and also the last, which the
        // final test relies on.
        root = {{"kind", "GameDesignSO"},
                {"allUnlocked", false},
                {"uiActiveState", json::array()},
                {"playerStats", Pairs({{"pullPower", "power"}})},
                {"playerExperience", {10}},
                {"resources", Pairs({{"gold", 0}})},
                {"equippables", json::array()},
                {"objects", {"a", "b", "c"}},
                {"bankModeObject", nullptr},
                {"challengesData", Pairs({{"normal", {"n0"}}, {"bossFight", {"b0"}}})},
                {"randomBoxes", json::array()},
                {"missions", json::array()},
                {"freeGifts", json::array()},
                {"dailyLoginGiftsSO", nullptr},
                {"tutorialPhases", json::array()}};
    }

    std::string Faults() const {
        auto db = Load();
        // A copy of the load errors, to which the progression check adds its own, so a test sees
        // both kinds in one text.
        engine::AssetErrors faults = db->errors();
        CheckProgressionData(*db, faults);
        return engine::Lines(faults);
    }
};

TEST_F(ProgressionData, SoundDesignLoadsWithTheDefaultsOfANewAsset) {
    EXPECT_EQ(Faults(), "");
    auto db = Load();
    auto* a = db->Find<EnemyDataSO>("a");
    ASSERT_NE(a, nullptr);
    // The file for a sets neither field, so these numbers come from the class itself. The missing
    // boss is no fault either, because a is not dynamic.
    EXPECT_EQ(a->attackDelay, 0.5f);
    EXPECT_EQ(a->defenseGrowFactor, 3.7f);
    EXPECT_EQ(a->bossData, nullptr);
}

TEST_F(ProgressionData, EachBrokenRuleNamesItsFileAndField) {
    struct Case {
        const char* name;
        std::function<void(ProgressionData&)> edit;
        // Looked for as a part of the whole text. An entry that ends in a colon fixes the file and
        // field but leaves the wording after it open.
        const char* expected;
    };
    const Case cases[] = {
        {"reward without growth",
         [](ProgressionData& t) { t.files["EnemyDataSO/a.json"]["rewardsGrowFactor"] = json::array(); },
         "MyResources/EnemyDataSO/a.json: rewardsGrowFactor: has no growth for gold"},
        {"dynamic without boss", [](ProgressionData& t) { t.files["EnemyDataSO/c.json"].erase("bossData"); },
         "MyResources/EnemyDataSO/c.json: bossData:"},
        {"dynamic that never strikes",
         [](ProgressionData& t) { t.files["EnemyDataSO/c.json"]["attackCount"] = 0; },
         "MyResources/EnemyDataSO/c.json: attackCount:"},
        {"no hit points", [](ProgressionData& t) { t.files["EnemyDataSO/b.json"]["baseDefense"] = 0; },
         "MyResources/EnemyDataSO/b.json: baseDefense:"},
        {"stat of the wrong class",
         [](ProgressionData& t) {
             // The id still leads to an existing stat, so the fault is its class and not a missing
             // asset.
             t.root["playerStats"] = Pairs({{"stamina", "power"}});
         },
         "GameDesign.json: playerStats[0].value: the stamina stat must be a StaminaStatSO, not "
         "SummonPowerStatSO"},
        {"price that never grows",
         [](ProgressionData& t) { t.files["SummonPowerStatSO/power.json"]["costIncrementMultiplier"] = 0; },
         "MyResources/SummonPowerStatSO/power.json: costIncrementMultiplier:"},
        {"ladder that unlocks nothing",
         [](ProgressionData& t) { t.files["NormalChallengeDataSO/n0.json"]["unlockNewObject"] = false; },
         "GameDesign.json: challengesData.normal: no challenge unlocks a new object"},
        {"normal challenge in the boss ladder",
         [](ProgressionData& t) {
             t.root["challengesData"] = Pairs({{"normal", {"n0"}}, {"bossFight", {"n0"}}});
         },
         "GameDesign.json: challengesData.bossFight[0]: n0 is a NormalChallengeDataSO, expected a "
         "BossFightChallengeSO"},
        {"object listed twice",
         [](ProgressionData& t) {
             // Positions count from 0, and the repeat is reported rather than the first mention,
             // hence objects[2].
             t.root["objects"] = {"a", "b", "a", "c"};
         },
         "GameDesign.json: objects[2]: lists a a second time"},
        {"boss without hit points",
         [](ProgressionData& t) { t.files["BossFightChallengeSO/b0.json"]["bossHp"] = 0; },
         "MyResources/BossFightChallengeSO/b0.json: bossHp:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once per test, not once per case, so this call removes the
        // previous case's edit before the next is made.
        SetUp();
        c.edit(*this);
        // Other faults beside the expected one do not fail the case. The second call only supplies
        // the failure message.
        EXPECT_NE(Faults().find(c.expected), std::string::npos) << Faults();
    }
}

// The last object unlocks nothing, so a ladder used only by it needs no unlocking rung.
TEST_F(ProgressionData, LadderOfTheLastObjectMayUnlockNothing) {
    // b0 is the only rung of the boss ladder. The same edit to n0 is a fault in the table above,
    // because objects follow those that use the normal ladder.
    files["BossFightChallengeSO/b0.json"]["unlockNewObject"] = false;
    EXPECT_EQ(Faults(), "");
}

}  // namespace
